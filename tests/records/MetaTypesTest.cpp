/*
 * Checks that the record types are known to Qt's meta-type system by name, though nothing here
 * registers them, and that a value can be copied through its name alone.
 */
#include "records/DBMessageSave.h"
#include "support/Testing.h"

#include <QMap>
#include <QMetaType>
#include <QVariant>

TEST(MetaTypes, AreRegisteredInAProgramThatNeverAsksForThem)
{
    for (const char* name : {"FriendData", "QMap<QString,FriendData>", "PresenceData::ePcShowType",
                             "MucData::MucClassify", "QMap<QString, QList<CApplicationDataNew>>", "DBMenuTreeData",
                             "QList<DBMenuTreeData>", "QMultiMap<QString,DBMessageSave>", "QMap<QString,QString>"})
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;

    // qint16 is an alias of short, so the name as written must lead to the same id as the type
    // itself.
    EXPECT_EQ(QMetaType::type("QMap<QString,qint16>"), (qMetaTypeId<QMap<QString, qint16>>()));
}

TEST(MetaTypes, CopyARecordByName)
{
    QList<DBMessageSave> messages{DBMessageSave()};
    messages[0].content = "hello";

    const QVariant copy(QMetaType::type("QList<DBMessageSave>"), &messages);
    // Emptying the original shows that the variant holds a list of its own.
    messages.clear();

    ASSERT_TRUE(copy.isValid());
    EXPECT_EQ(static_cast<const QList<DBMessageSave>*>(copy.constData())->at(0).content, "hello");
}
