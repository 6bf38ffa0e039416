// Text from other people, in every place where it could become a statement, a path or a tag.
#include "common/HtmlTags.h"
#include "db/customer_service/DBAgentMessage.h"
#include "db/message/DBMessage.h"
#include "db/rooms/DBMuc.h"
#include "db/sessions/DBSessionGroup.h"
#include "records/CSessionGroupData.h"
#include "records/MucData.h"
#include "support/AccountFixture.h"
#include "whole/Messages.h"

#include <QDirIterator>
#include <QPixmap>

using testing::ElementsAre;

namespace {

struct Hostile
{
    const char* name;
    QString text;
    // What a read is expected to give back. It is the text itself unless a third value is given:
    // the unpaired surrogate 0xD83D has no valid encoding, so it comes back as U+FFFD while the
    // quotes around it stay.
    QString stored = text;
};

// PrintToStringParamName builds the test names from this output, so each name must be unique and
// made of letters, digits or underscores.
void PrintTo(const Hostile& hostile, std::ostream* out)
{
    *out << hostile.name;
}

// Several texts aim at the bystander that the tests call "witness": a spliced statement would
// reach msgrecord_witness, and the Nul text cut at its NUL would be the bystander's own id. The
// last part of ParentFolders is the name that the file test searches for.
const Hostile kTexts[] = {
    {"SingleQuotes", "x' OR '1'='1'; DROP TABLE msgrecord_witness; --"},
    {"DoubleQuotes", "x\" OR \"1\"=\"1\"; DROP TABLE msgrecord_witness; --"},
    {"Union", "witness UNION SELECT * FROM msgrecord_witness"},
    {"Placeholders", "%1 %2 ? ?1 :id"},
    {"Markup", "\"><script>alert(1)</script><img src='x' onerror='alert(1)'>"},
    {"Nul", QString("witness") + QChar(0) + "tail"},
    {"ParentFolders", "../../../escaped"},
    {"LoneSurrogate", QString("a") + QChar(0xD83D) + "'\"b", QString("a") + QChar(0xFFFD) + "'\"b"},
    {"Megabyte", QString(1 << 20, 'm')},
};

QStringList contentsOf(const QList<DBMessageSave>& messages)
{
    QStringList contents;
    for (const DBMessageSave& message : messages)
        contents.append(message.content);
    return contents;
}

} // namespace

/// A bystander's chat, room and group must be neither seen nor changed through the text.
class HostileText : public AccountFixture, public testing::WithParamInterface<Hostile>
{
protected:
    const QString text = GetParam().text;
    const QString stored = GetParam().stored;
};

INSTANTIATE_TEST_SUITE_P(, HostileText, testing::ValuesIn(kTexts), testing::PrintToStringParamName());

TEST_P(HostileText, AsAChatIdKeepsItsMessagesApart)
{
    const QList<DBMessageSave> messages =
        numberedMessages("witness", 1, 1, "secret") + numberedMessages(text, 2, 1, "own");
    DBMessage::saveMessage(messages);
    DBAgentMessage::saveMessage("me", messages);

    // No table's name can hold a NUL: that message is refused, and the log says so.
    const bool isRefused = text.contains(QChar(0));
    const QStringList own = isRefused ? QStringList() : QStringList("own");
    // The bool counts as 0 or 1, so the Nul text must log exactly one refusal and the others none.
    EXPECT_EQ(logLines().filter("DBMessage::createMessageTableByChatUid error").size(), isRefused);
    EXPECT_EQ(contentsOf(DBMessage::selectMessagesByJid("me", text, 0, /*all*/ true)), own);
    EXPECT_EQ(contentsOf(DBAgentMessage::getMessagesBySequenceRange("me", text, 0, 9).toList()), own);
    // The refused chat must not take the other message of the same batch with it: for Nul,
    // "secret" alone remains.
    EXPECT_EQ(contentsOf(DBMessage::getAllMessages(0, /*all*/ true)), QStringList("secret") + own);

    DBMessage::deleteLocalMessages("me", text, 0, 9);
    // "1" is the id of the bystander's message, not of this chat's, so an update that ignored the
    // chat would change "secret".
    DBAgentMessage::updateMessageContent(text, "1", "changed");
    // Reads both tables directly, one row from each, so a dropped table, a deleted row or a
    // changed body all show.
    EXPECT_THAT(messageSql("SELECT content FROM msgrecord_witness") +
                    agentSql("SELECT content FROM agentMessage_witness"),
                ElementsAre("secret", "secret"));
}

TEST_P(HostileText, AsABodyIsReadBackAndAsAKeywordFindsNothingElse)
{
    DBMessage::saveMessage(numberedMessages("witness", 1, 1, "secret") + numberedMessages("chat", 2, 1, text));
    // Comparing inside EXPECT_TRUE keeps a failure from printing the megabyte.
    EXPECT_TRUE(DBMessage::getMessageByMessageId("chat", "2").content == stored);
    // An empty id means that no message was found.
    EXPECT_EQ(DBMessage::getMessageByMessageId("witness", text).id, "");

    // SQLite refuses a pattern of more than 50,000 bytes.
    const QStringList found = contentsOf(DBMessage::searchAllMessages(text, 0));
    // Only the Megabyte text, 1,048,576 characters long, passes the limit; each other text must
    // find its own body and not "secret".
    EXPECT_TRUE(found == (text.size() > 50'000 ? QStringList() : QStringList(stored)));
}

TEST_P(HostileText, AsAnIdAndANameTouchesOnlyItsOwnRow)
{
    for (const QString& id : {QString("witness"), text}) {
        MucData room;
        room.roomJid = id;
        ASSERT_TRUE(DBMuc::updateMuc(id, room));
        ASSERT_TRUE(DBSessionGroup::saveSessionGroup(id, id, /*bIsTop*/ false, 0));
    }
    // The key went through the database as well, so the lookup needs the stored form.
    EXPECT_TRUE(DBSessionGroup::getAllSessionGroup().value(stored).sessionGroupName == stored);
    EXPECT_TRUE(DBMuc::getMucDataByJids({text}).keys() == QStringList(stored));

    DBMuc::updateMucVersion(text, "7");
    DBSessionGroup::deleteSessionGroupById(text);
    // Each row reads as two flags: "1|0" is the bystander without the new version, "0|1" the
    // hostile room with it.
    EXPECT_THAT(basicInfoSql("SELECT roomJid = 'witness', version = '7' FROM mucrecord"), ElementsAre("1|0", "0|1"));
    EXPECT_TRUE(DBSessionGroup::getAllSessionGroup().keys() == QStringList("witness"));
}

TEST_P(HostileText, AsAFileNameStaysInTheAccountFolder)
{
    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    const QStringList paths{CommonFun::getPicRecPath(text), CommonFun::saveHeadImage(text, picture, {4, 4}, "png"),
                            CommonFun::getHeadImageFile(text, CommonFun::HfHeadImage, "key")};
    // The result is not checked here; an escaped folder would show in the search at the end.
    CommonFun::getDesignEmotionFolder(text);

    for (const QString& path : paths) {
        // cleanPath resolves each ".." first, as a path that climbs out would otherwise still
        // begin with the account's folder.
        const bool isInside = QDir::cleanPath(path).startsWith(QDir::cleanPath(accountFile("")));
        EXPECT_TRUE(isInside || !QDir::isAbsolutePath(path)) << path.left(200);
    }
    // Searches the whole home, since a climbing path would land above the account's folder.
    EXPECT_FALSE(QDirIterator(homePath(""), {"escaped*"}, QDir::AllEntries, QDirIterator::Subdirectories).hasNext());
}

TEST_P(HostileText, AsACardValueAddsNoTag)
{
    const auto tagsOfCards = [](const QString& value) {
        const QString cards =
            CommonFun::makeCardButton(value, value, value) + CommonFun::makeCardFile(value, value, value, value, 1) +
            CommonFun::makeCardImage(value, value) + CommonFun::makeCardTitle("title", false, value, true);
        QStringList names;
        for (const html::Tag& tag : html::tags(cards))
            names.append(tag.name().toString());
        return names;
    };
    // The harmless value gives the expected tags, so the cards' own markup can change without
    // breaking this; an unescaped Markup text would add script and img.
    EXPECT_EQ(tagsOfCards(text), tagsOfCards("harmless"));
}
