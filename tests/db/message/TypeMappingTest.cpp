/*
 * Pins down which typed fields of a message travel through the five shared columns, extension1 to
 * extension3, videoRotate and atlist, for each listed message type. Fields are filled with their
 * own labels, so a column's text tells where it came from; on the way back the columns hold 11 to
 * 15, so a field's value tells which column filled it. One table of cases drives both the database
 * round trip and the conversion to and from DBMessageBrief. The last tests cover what the brief
 * conversion loses and how the brief is turned into XML elements.
 */
#include "MessageFixture.h"

#include <QDomDocument>
#include <QXmlStreamReader>

#include <map>

using testing::ElementsAre;

namespace {

using M = DBMessageSave;

// A label is the type number with a letter for the field, such as "4b" for type4Extension2; fields
// without a type have plain names. No label here reads as a number from 11 to 15, so a leftover
// label can't be mistaken for a column value.
const std::map<QString, QString M::*> kTexts = {
    {"0a", &M::type0Extension1},   {"0c", &M::type0Extension3},   {"1a", &M::type1Extension1},
    {"1b", &M::type1Extension2},   {"1c", &M::type1Extension3},   {"1r", &M::type1VideoRotate},
    {"2a", &M::type2Extension1},   {"2b", &M::type2Extension2},   {"3a", &M::type3Extension1},
    {"3b", &M::type3Extension2},   {"4b", &M::type4Extension2},   {"4at", &M::type4AtList},
    {"5a", &M::type5Extension1},   {"5b", &M::type5Extension2},   {"5c", &M::type5Extension3},
    {"13a", &M::type13Extension1}, {"13b", &M::type13Extension2}, {"20a", &M::type20Extension1},
    {"44a", &M::type44Extension1}, {"44b", &M::type44Extension2}, {"47a", &M::type47Extension1},
    {"62a", &M::type62Extension1}, {"r", &M::videoRotate},        {"at", &M::atlist}};
// The labels are 100 plus the type, as these fields hold integers. That also keeps them clear of
// 11 to 15.
const std::map<QString, int M::*> kNumbers = {
    {"100", &M::type0Number}, {"138", &M::type38Number}, {"143", &M::type43Number}, {"151", &M::type51Number}};

/// Every typed field holds its label.
DBMessageSave labelled(int type)
{
    DBMessageSave labelled = message("bob", type);
    // The number given to message() sets the id, time and sequence, so the type has to be set
    // apart from it.
    labelled.message_type = type;
    for (const auto& [label, field] : kTexts)
        labelled.*field = label;
    for (const auto& [label, field] : kNumbers)
        labelled.*field = label.toInt();
    return labelled;
}

/// The labels of the fields that hold the column values 11 to 15, in the order of the columns.
QString filledFields(const DBMessageSave& message)
{
    QStringList labels = {"", "", "", "", ""};
    const auto note = [&](const QString& label, int value) {
        // A field that no column reached holds 0, an empty text or something else outside the
        // range, and is passed over. Value 12 belongs to extension2 and goes to labels[1].
        if (value >= 11 && value <= 15)
            labels[value - 11] += label;
    };
    for (const auto& [label, field] : kTexts)
        note(label, (message.*field).toInt());
    for (const auto& [label, field] : kNumbers)
        note(label, message.*field);
    return labels.join('|');
}

/// The fields of extension1 to extension3, videoRotate and atlist.
struct Case
{
    QList<int> types;
    // The columns in the database after labelled fields are saved.
    const char* saved;
    // The fields filled when the row is read back from the database.
    const char* read;
    // The columns of the brief made from labelled fields.
    const char* toBrief;
    // The fields filled when a brief is turned back into a message.
    const char* fromBrief;
};

// An empty place means an empty column or one that fills no listed field. The four texts of a row
// can differ: for type 4 atlist is saved from type4AtList and read back into it, but converting
// from a brief fills the plain atlist. The last row holds types without extensions of their own,
// including the negative type; they write just videoRotate and atlist, and reading fills atlist
// alone.
const Case kCases[] = {
    {{0}, "0a|100|0c|r|at", "0a|100|0c||at", "0a|100|0c|r|at", "0a|100|0c||at"},
    {{1, 14, 17}, "1a|1b|1c|1r|at", "1a|1b|1c|1r|at", "1a|1b|1c|1r|at", "1a|1b|1c|1r|at"},
    {{63}, "1a|1b|1c|r|at", "1a|1b|1c|1r|at", "1a|1b|1c|r|at", "1a|1b|1c|1r|at"},
    {{2}, "2a|2b||r|at", "2a|2b|||at", "2a|2b||r|at", "2a|2b|||at"},
    {{3}, "3a|3b|1c|r|at", "3a|3b|1c|1r|at", "3a|3b|1c|r|at", "3a|3b|1c||at"},
    {{4}, "3a|4b|1c|r|4at", "3a|4b|1c|r|4at", "3a|4b|1c|r|4at", "3a|4b|1c|r|at"},
    {{5, 40}, "5a|5b|5c|r|at", "5a|5b|5c||at", "5a|5b|5c|r|at", "5a|5b|5c||at"},
    {{8, 9, 10, 11, 30, 31, 32, 33, 34, 35, 36, 37}, "|3b||r|at", "|3b|||at", "|3b||r|at", "|3b|||at"},
    {{13, 21}, "13a|13b|1c|r|at", "13a|13b|1c|1r|at", "13a|13b|1c|r|at", "13a|13b|1c|1r|at"},
    {{20}, "20a|||r|at", "20a||||at", "20a|||r|at", "||||at"},
    {{38, 39}, "0a|138|0c|r|at", "0a|138|0c||at", "0a||0c|r|at", "0a||0c||at"},
    {{41}, "|||r|at", "0a||||at", "|||r|at", "||||at"},
    {{43}, "143|||r|at", "143||||at", "143|||r|at", "143||||at"},
    {{44, 45}, "44a|44b||r|at", "44a|44b|||at", "44a|44b||r|at", "44a|44b|||at"},
    {{47}, "47a|||r|at", "47a||||at", "47a|||r|at", "47a||||at"},
    {{49}, "0a|||r|at", "0a||||at", "|||r|at", "||||at"},
    {{51}, "151|1r|at|r|", "151|47a|at||", "|||r|at", "||||at"},
    {{52, 57, 59, 60, 61, 64, 73, 74, 75}, "143|||r|at", "143||||at", "|||r|at", "||||at"},
    {{54}, "|47a||r|at", "151|47a|||at", "|||r|at", "||||at"},
    {{58}, "151|47a|1r|r|at", "151|47a|||at", "|||r|at", "||||at"},
    {{62}, "62a|1r||r|at", "||||at", "|||r|at", "||||at"},
    {{66}, "1a|1b|1r|r|at", "||||at", "|||r|at", "||||at"},
    {{67, 68, 69, 70}, "143|||r|at", "||||at", "|||r|at", "||||at"},
    {{72}, "1c|||1r|at", "1c||||at", "|||r|at", "||||at"},
    {{-1, 6, 12, 42, 50, 65, 71, 76}, "|||r|at", "||||at", "|||r|at", "||||at"},
};

template <typename Check>
void forEachType(Check check)
{
    for (const Case& expected : kCases) {
        for (const int type : expected.types) {
            // The loops run many types through the same assertions, so a failure has to name its
            // type.
            SCOPED_TRACE(type);
            check(type, expected);
        }
    }
}

} // namespace

using MessageTypes = MessageFixture;

TEST_F(MessageTypes, TheTypeChoosesTheFieldsThatAreSavedAndRead)
{
    forEachType([&](int type, const Case& expected) {
        const DBMessageSave saved = labelled(type);
        save({saved});
        // All types go into bob's one table, so the row is picked by its message_type.
        EXPECT_EQ(stored("extension1, extension2, extension3, videoRotate, atlist FROM msgrecord_bob "
                         "WHERE message_type = " +
                         QString::number(type)),
                  expected.saved);

        set(saved.id, "extension1 = 11, extension2 = 12, extension3 = 13, videoRotate = 14, atlist = 15");
        // The row is overwritten with numbers first, so this checks reading on its own, whatever
        // saving put there.
        EXPECT_EQ(filledFields(DBMessage::getMessageById(saved.id)), expected.read);
    });
}

TEST(MessageBrief, TheTypeChoosesTheFieldsInBothDirections)
{
    forEachType([](int type, const Case& expected) {
        DBMessageBrief brief = DBMsgRecord::readMessageBrief(labelled(type));
        QStringList columns;
        int value = 11;
        // The pointers stand in column order, which the numbers 11 to 15 rely on. std::exchange
        // takes out the text for the first check and leaves the number for the second, so one
        // brief serves both directions.
        for (QString* field :
             {&brief.extension1, &brief.extension2, &brief.extension3, &brief.videoRotate, &brief.atlist})
            columns.append(std::exchange(*field, QString::number(value++)));

        EXPECT_EQ(columns.join('|'), expected.toBrief);
        EXPECT_EQ(filledFields(DBMsgRecord::messageSaveFromBrief(brief)), expected.fromBrief);
    });
}

TEST(MessageBrief, ConvertingBackMakesAZtimeAndDropsTheSecurityFlag)
{
    DBMessageSave saved = message("bob", 1);
    // With no ztime to copy, the stamp(1) expected at the end must have been made during the round
    // trip.
    saved.ztime.clear();
    saved.bIsSecurity = true;

    const DBMessageBrief brief = DBMsgRecord::readMessageBrief(saved);
    const DBMessageSave back = DBMsgRecord::messageSaveFromBrief(brief);
    EXPECT_TRUE(brief.isSecurity);
    EXPECT_FALSE(back.bIsSecurity);
    EXPECT_THAT((QStringList{back.id, back.unique_jid, back.ztime}), ElementsAre("bob1", "bob", stamp(1)));
}

TEST(MessageBrief, TheXmlElementsCanBeUsedAfterTheCall)
{
    DBMessageSave saved = labelled(4);
    saved.jid = "me";
    saved.sender = "Bob";
    saved.true_content = "<&>";
    saved.message_flag = "chat";
    saved.title_color = "red";
    saved.receivetime = "then";
    saved.readed = 1;
    saved.senderJid = "b";
    saved.msgStatus = "sent";

    QStringList fields;
    for (QDomElement element : DBMsgRecord::messageToXml(DBMsgRecord::readMessageBrief(saved))) {
        EXPECT_TRUE(element.parentNode().isNull());
        // Creating a text node needs the owner document, so this fails if the elements don't
        // outlive the call in a usable state. The semicolon also ends each value in the joined
        // text.
        element.appendChild(element.ownerDocument().createTextNode(";"));
        fields.append(element.tagName() + '=' + element.text());
    }
    EXPECT_EQ(fields.join(""),
              "id=bob4;jid=me;unique_jid=bob;sender=Bob;time=2024-05-10 10:00:04;content=hello;true_content=<&>;"
              "message_flag=chat;title_color=red;message_type=4;extension1=3a;extension2=4b;extension3=1c;"
              "videoRotate=r;messageid=m4;receivetime=then;readed=1;senderJid=b;ztime=2024-05-10 10:00:04.000;"
              "msgStatus=sent;burnFlag=F;atlist=4at;sequenceId=4;");
}

TEST(MessageBrief, XmlOfAnyTextIsWellFormedAndKeepsWhatXmlCanCarry)
{
    // These characters are all allowed in XML 1.0. The carriage return survives a parser only as a
    // character reference, since a bare one is read as a line feed, and "]]>" may not stand
    // unescaped in text. The emoji is a surrogate pair, whose halves must stay together.
    const QString kept = QString("tab\t lf\n cr\r <&]]> 中 😀 ") + QChar(0x7F) + QChar(0xE000) + QChar(0xFFFD);
    const QChar dropped[] = {QChar(0), QChar(0x7), QChar(0xB), QChar(0xC), QChar(0x1F), QChar(0xFFFE), QChar(0xFFFF)};
    QString text = kept;
    // Position 3 lies right after "tab", so the seven characters form one run there and removing
    // them must restore the text exactly.
    for (const QChar character : dropped)
        text.insert(3, character);
    text += QChar(0xD800);                        // A high half at the end,
    text.insert(0, QString(QChar(0xD800)) + "x"); // one before another character
    // The low half must go in front of the high one: the other way round the two would form a
    // valid pair. The x after them is legal and is expected to stay.
    text.insert(0, QChar(0xDC00));                // and a low half alone.
    DBMessageBrief brief;
    brief.content = text;
    brief.atlist = QString(QChar(0xB)) + QChar(0xDC00);

    QDomDocument document;
    QDomElement root = document.createElement("message");
    document.appendChild(root);
    // Nodes belong to the document that created them, so they are copied into this one before they
    // are appended.
    for (const QDomElement& element : DBMsgRecord::messageToXml(brief))
        root.appendChild(document.importNode(element, true));

    QXmlStreamReader reader(document.toByteArray());
    QMap<QString, QString> read;
    // The first start element is the root, which is skipped without reading its text so that the
    // loop steps inside. readElementText() then consumes a child up to its end tag and leaves the
    // reader at the next sibling.
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("message"))
            read[reader.name().toString()] = reader.readElementText();
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString();
    EXPECT_EQ(read.value("content"), "x" + kept);
    EXPECT_EQ(read.value("atlist"), "");
    // The brief has 23 elements, and those without text are written too, such as atlist, which
    // loses both its characters.
    EXPECT_EQ(read.size(), 23);
    EXPECT_EQ(brief.content, text) << "the brief is untouched";
}
