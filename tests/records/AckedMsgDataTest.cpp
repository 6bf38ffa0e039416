/*
 * Checks how message records write attachments, voice clips, acknowledgements and id lists as text
 * and read them back. The text has no escaping: colons part the attachments and commas their
 * fields, though names may hold both, so the tests fix how a reader tells them apart. The readers
 * also differ in what they do to earlier content: attachments are appended, while a voice clip or
 * an id list is replaced, unless the new text is unusable.
 */
#include "records/DingMsgData.h"
#include "records/DuuMsgData.h"
#include "support/Testing.h"

using testing::ElementsAre;

TEST(AckedMessage, AttachmentReadersAppendAndSkipMalformedEntries)
{
    DingMsgData ding;
    // The second entry has no size and no entry after it to join, so it is dropped.
    ding.setFileListFromString("f1,a.doc,1:f2,b.png:");
    // A size that is not a number is read as 0, and the entry is kept.
    ding.setFileListFromString("f3,c.txt,12k");
    ding.setFileListFromString("f4,d.doc:f5,e.png,2048");
    // The size exceeds 32 bits and must come back whole.
    ding.setPicListFromString("p1,p.png,5000000000");

    EXPECT_EQ(ding.fileListToString(), "f1,a.doc,1:f3,c.txt,0:f4,d.doc:f5,e.png,2048")
        << "an entry without a size is part of the next one's name";
    EXPECT_EQ(ding.picListToString(), "p1,p.png,5000000000");
}

TEST(AckedMessage, NamesWithColonsAndCommasComeBack)
{
    QList<MsgFileItem> attachments;
    int number = 0;
    // Each name imitates the format's own marks: "x:-1" ends like an entry with a size, and ":1,2"
    // holds a separator and a number. The list also covers an empty name, and below it an id with
    // colons and a negative size.
    for (const char* name : {"report, final.pdf", "12:30 minutes.txt", "a:b, c:d.doc", "plain.txt", "Notes: v2, 3.doc",
                             ":", "ends:", ":1,2", "", "x:-1"})
        attachments.append({"f" + QString::number(++number), name, number * 1000, 0});
    attachments.append({"id:with:colons", "n", -5, 0});

    DingMsgData ding;
    ding.fileList = ding.picList = attachments;
    DuuMsgData duu;
    duu.fileList = attachments;

    DingMsgData dingRead;
    dingRead.setFileListFromString(ding.fileListToString());
    dingRead.setPicListFromString(ding.picListToString());
    DuuMsgData duuRead;
    duuRead.setFileListFromString(duu.fileListToString());
    for (const QList<MsgFileItem>* read : {&dingRead.fileList, &dingRead.picList, &duuRead.fileList}) {
        ASSERT_EQ(read->size(), attachments.size());
        for (int at = 0; at < attachments.size(); ++at)
            EXPECT_THAT((*read)[at],
                        testing::FieldsAre(attachments[at].id, attachments[at].name, attachments[at].size, 0));
    }
}

TEST(AckedMessage, NamesWithCommasComeBack)
{
    DuuMsgData saved;
    saved.type = DuuMsgData::kVoiceType;
    // Written as "f1,Q1, Q2.xls,7": the id ends at the first comma and the size follows the last,
    // so what lies between is the name. A voice clip has two numbers at its end instead of one.
    saved.fileList = {{"f1", "Q1, Q2.xls", 7, 0}};
    saved.audio = {"c9", "a,b.amr", 3000, 12};

    DuuMsgData read;
    read.setFileListFromString(saved.fileListToString());
    read.setAudioFromString(saved.audioToString());

    EXPECT_THAT(read.fileList, ElementsAre(testing::FieldsAre("f1", "Q1, Q2.xls", 7, 0)));
    EXPECT_THAT(read.audio, testing::FieldsAre("c9", "a,b.amr", 3000, 12));
}

TEST(AckedMessage, VoiceClipNeedsFourPartsAndIsWrittenOnlyForItsType)
{
    DingMsgData ding;
    ding.setAudioFromString("c9,voice.amr,3000,12");
    // Three parts are too few, so this text and the empty one leave the first clip in place, as
    // the last check shows.
    ding.setAudioFromString("x,other.amr,1");
    ding.setAudioFromString("");
    EXPECT_EQ(ding.audioToString(), "");

    ding.type = DingMsgData::kVoiceType;
    EXPECT_EQ(ding.audioToString(), "c9,voice.amr,3000,12");
}

TEST(AckedMessage, AcknowledgersAreListedOncePerFlagInDescendingTextOrder)
{
    DingMsgData ding;
    ding.ackUserIds = QStringList{"earlier"};
    // For the acknowledgers the flag is the key: d takes the place of c under 3, and "broken" has
    // no flag and is dropped. Flags sort as text, so 3 comes before 2, 2 before 10, and the empty
    // one is last. The ids held earlier stay behind the new ones.
    ding.setIdFlagListFromString("a,2;b,10;c,3;d,3;e,;broken");

    EXPECT_THAT(ding.ackUserIds, ElementsAre("d", "a", "b", "e", "earlier"));
    // The list of pairs keeps both c and d, and the empty flag is written as 0.
    EXPECT_EQ(ding.idFlagListToString(), "a,2;b,10;c,3;d,3;e,0");
}

TEST(AckedMessage, UnacknowledgedIdsAreReplacedButNotByNothing)
{
    DingMsgData ding;
    // The second text replaces the first and keeps its empty piece; the empty third text changes
    // nothing.
    for (const char* text : {"a,b", "c,,d", ""})
        ding.setStringListFromString(text);
    EXPECT_EQ(ding.stringListToString(), "c,,d");
}

TEST(AckedMessage, EmptyColumnsAreNotNull)
{
    const DingMsgData ding;
    for (const QString& column : {ding.audioToString(), ding.fileListToString(), ding.picListToString(),
                                  ding.idFlagListToString(), ding.stringListToString()})
        EXPECT_FALSE(column.isNull());
}

TEST(Attachment, JsonIsReadWholeOrNotAtAll)
{
    MsgFileItem item;
    ASSERT_TRUE(item.fromJson(R"({"id":7,"n":"报告.doc","sz":5000000000,"du":1})"));
    // The duration is 2^32 + 3, of which the low 32 bits, 3, are kept. This text has no size, so
    // the one read before it stays.
    ASSERT_TRUE(item.fromAudioJson(R"({"id":"f","n":"报告.doc","du":4294967299})"));

    // Some of these hold a valid id before the bad value. The item must not take it over, which
    // the output below confirms by still showing "f".
    for (const char* text : {"text", "[]", R"({"id":[]})", R"({"n":{}})", R"({"id":"x","sz":"1"})", R"({"sz":1e30})"})
        EXPECT_FALSE(item.fromJson(text)) << text;
    EXPECT_FALSE(item.fromAudioJson(R"({"id":"x","du":-1e30})"));

    EXPECT_EQ(item.toJson(), R"({"id":"f","n":"报告.doc","sz":5000000000})");
    EXPECT_EQ(item.toAudioJson(), R"({"du":3,"id":"f","n":"报告.doc","sz":5000000000})");
}
