#include "db/contacts/DBLocalFileInfo.h"
#include "support/BasicInfoFixture.h"

using testing::ElementsAre;

using LocalFiles = BasicInfoFixture;

TEST_F(LocalFiles, OnlyAResumablePathIsSavedOver)
{
    const QString id = "it's";
    const auto paths = [&] {
        await();
        return joined(DBLocalFileInfo::getCloudFileLocalPath(id), DBLocalFileInfo::getShareFileLocalPath(id),
                      DBLocalFileInfo::getResumeFilePath(id));
    };
    worker->saveResumeFileInfo("other", "/kept");
    for (const QString round : {"1", "2"}) {
        worker->saveCloudFileLocalPath(id, "/cloud" + round);
        worker->saveShareFileLocalPath(id, "/share" + round);
        worker->saveResumeFileInfo(id, "/resume" + round);
    }
    EXPECT_EQ(paths(), "/cloud1|/share1|/resume2");
    EXPECT_FALSE(DBLocalFileInfo::saveCloudFileLocalPath(id, "/again"));

    worker->DeleteCloudFileLocalPath(id);
    EXPECT_EQ(paths(), "|/share1|/resume2");
    worker->DeleteShareFileLocalPath(id);
    worker->deleteResumeFileInfo(id);
    EXPECT_EQ(paths(), "||");
    EXPECT_THAT(stored("SELECT * FROM resumefile"), ElementsAre("other|/kept"));
}

TEST_F(LocalFiles, StatusIndexSelectsOneColumnOrNothingIsWritten)
{
    worker->SaveFileStatus("f", 1, 3);
    EXPECT_THAT(stored("SELECT * FROM filestatuslocalinfo"), ElementsAre("f|0|3|0"));
    worker->SaveFileStatus("f", 2, 5);
    await();
    EXPECT_TRUE(DBLocalFileInfo::updateFileStatus("f", 0, 7));
    EXPECT_TRUE(DBLocalFileInfo::updateFileStatus("new", 0, 7));
    for (const int index : {-1, 3}) {
        EXPECT_FALSE(DBLocalFileInfo::saveFileStatus("new", index, 9));
        EXPECT_FALSE(DBLocalFileInfo::updateFileStatus("f", index, 9));
        EXPECT_EQ(DBLocalFileInfo::getFileStatus("f", index), 0);
    }

    EXPECT_THAT(stored("SELECT * FROM filestatuslocalinfo"), ElementsAre("f|7|3|5"));
    EXPECT_EQ(DBLocalFileInfo::getFileStatus("f", 1), 3);
    EXPECT_TRUE(DBLocalFileInfo::isExistFileStatus("f"));
    EXPECT_FALSE(DBLocalFileInfo::isExistFileStatus("new"));
}

TEST_F(LocalFiles, DisplayStatusIsReplacedButReceiveStatusIsNot)
{
    for (const char* status : {"first", "second"}) {
        worker->SaveFileDisplayStatusInfo("m", status);
        worker->saveFileRecevieStatus("f", status);
    }
    await();
    EXPECT_EQ(DBLocalFileInfo::getFileDisplayStatus("m"), "second");
    EXPECT_TRUE(DBLocalFileInfo::isExistFileRecevieStatus("f", "first"));
    EXPECT_FALSE(DBLocalFileInfo::isExistFileRecevieStatus("f", "second"));

    EXPECT_TRUE(DBLocalFileInfo::updateFileDisplayStatusInfo("m", "third"));
    EXPECT_TRUE(DBLocalFileInfo::updateFileDisplayStatusInfo("unknown", "third"));
    EXPECT_EQ(DBLocalFileInfo::getFileDisplayStatus("m"), "third");
    EXPECT_TRUE(DBLocalFileInfo::isExistFileDisplayInfo("m"));
    EXPECT_FALSE(DBLocalFileInfo::isExistFileDisplayInfo("unknown"));
}

TEST_F(LocalFiles, VideoReadersLeaveTheirTextsWithoutARow)
{
    const auto details = [](const QString& id) {
        QStringList texts{"-", "-", "-", "-", "-"};
        const int found = DBLocalFileInfo::getVideoUrl(id, texts[0], texts[1]) +
                          DBLocalFileInfo::getVideoName(id, texts[2], texts[3]) +
                          DBLocalFileInfo::getVideoDuration(id, texts[4]);
        return joined(found, texts.join(' '));
    };
    worker->SaveVideoMessageInfo("m", "url", "picUrl", "name", "picName", "12");
    worker->SaveVideoMessageInfo("m", "", "", "", "", "");

    EXPECT_THAT(stored("SELECT * FROM videoinfo"), ElementsAre("m|url|picUrl|name|picName|12"));
    EXPECT_EQ(details("m"), "3|url picUrl name picName 12");
    EXPECT_EQ(details("unknown"), "0|- - - - -");
}

TEST_F(LocalFiles, ListIsSplitBySendingAndDeletedByPathAndTime)
{
    const LocalFileData sent{"unused", "/a", "t1", "ann", "id", "40", 5, true};
    LocalFileData received = sent;
    received.filetime = "t2";
    received.sendType = false;
    for (const LocalFileData& file : {sent, sent, received})
        worker->saveLocalFileInfo(file);
    await();

    const auto describe = [](const LocalFileData& file) {
        return joined(file.fileKey, file.filepath, file.filetime, file.fromJid, file.fileId, file.fileSize, file.type,
                      file.sendType);
    };
    EXPECT_THAT(each(DBLocalFileInfo::getLocalFileInfoList(true), describe),
                ElementsAre("/at1|/a|t1|ann|id|40|5|1", "/at1|/a|t1|ann|id|40|5|1"));

    worker->deleteLocalFileInfo("/a", "t1");
    EXPECT_THAT(stored("SELECT * FROM localfileinfonew"), ElementsAre("/a|ann|t2|id|40|5|0"));
    EXPECT_EQ(DBLocalFileInfo::getLocalFileInfoList(false).size(), 1);
}
