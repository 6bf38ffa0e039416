/*
 * Checks where the client keeps its files, version, language and emoticons, and how it reads two
 * kinds of XML. The fixture tests write small files below a test home, ask CommonFun and compare
 * the answer or the bytes left on disk. The XML tests use no fixture and write to relative paths,
 * so they work in the current directory.
 */
#include "platform/Settings.h"
#include "support/EnvironmentFixture.h"

#include <QDir>
#include <QLocale>

using testing::ElementsAre;
using testing::IsEmpty;

using Installation = EnvironmentFixture;

TEST_F(Installation, FoldersFollowTheEnvironment)
{
    const QString files = homePath("Documents/VelmoraImFiles");
    EXPECT_THAT(answers(CommonFun::getEnvFilesFolder),
                ElementsAre(files, files + "Sit", files + "Pre", files + "PreXG"));

    useEnvironment(EnvironmentType::PREXG);
    EXPECT_EQ(CommonFun::getVersionIniPath(), homePath("Documents/VelmoraImPreXG/Version.ini"));
    // For 7 the folder is expected without any suffix.
    useEnvironment(7);
    EXPECT_EQ(CommonFun::getNewIMInfoIniPath(), homePath("Documents/VelmoraIm/newIMInfo.ini"));
}

TEST_F(Installation, DocumentsFolderHasSingleForwardSlashes)
{
    // Qt takes the documents folder from this file on Linux. The backslash has to become a slash
    // and the doubled slash a single one.
    writeFile(homePath(".config/user-dirs.dirs"), R"(XDG_DOCUMENTS_DIR="/data\me//docs")");
    EXPECT_EQ(CommonFun::getDocumentsFolder(), "/data/me/docs");
}

TEST_F(Installation, VersionIsWrittenToBothStoresAndTheTitleStays)
{
    EXPECT_EQ(CommonFun::getProductShowName(), "quenloShowName");
    // The file holds only a title, so the exact comparison below shows that saving the version
    // adds its key and leaves the title unescaped.
    writeFile(CommonFun::getVersionIniPath(), "[ThisVersion]\ntitle=企业通\n");
    CommonFun::setInstalledVersion("6.1");

    EXPECT_EQ(CommonFun::getProductShowName(), "企业通");
    EXPECT_EQ(readFile(CommonFun::getVersionIniPath()), "[ThisVersion]\nthisversion=6.1\ntitle=企业通\n");
    EXPECT_EQ(platform::NativeStore(R"(HKEY_LOCAL_MACHINE\SOFTWARE\Velmora\IM)").value("ThisVersion"), "6.1");
}

TEST_F(Installation, LanguageIsTheChosenOneOrOneOfTwoChineseOnes)
{
    EXPECT_EQ(CommonFun::getUiLanguage(), "zh_CN");
    writeFile(CommonFun::getNewIMInfoIniPath(), "[languageSetting]\nlanguage=en\n");
    EXPECT_EQ(CommonFun::getUiLanguage(), "en");

    // Language and territory both count: Chinese gives zh_TW for Taiwan and Hong Kong only among
    // these, and English in Hong Kong still gives zh_CN.
    EXPECT_EQ(CommonFun::languageForLocale(QLocale::Chinese, QLocale::Taiwan), "zh_TW");
    EXPECT_EQ(CommonFun::languageForLocale(QLocale::Chinese, QLocale::HongKong), "zh_TW");
    EXPECT_EQ(CommonFun::languageForLocale(QLocale::Chinese, QLocale::Macau), "zh_CN");
    EXPECT_EQ(CommonFun::languageForLocale(QLocale::English, QLocale::HongKong), "zh_CN");
}

TEST_F(Installation, DesignedEmoticonFoldersAreMadeWithTheirParentsButNeverOutside)
{
    const QString root = CommonFun::getAppDataFolder() + "/designEmotion/";
    CommonFun::getDesignEmotionFolder("../../outside");
    CommonFun::getDesignEmotionCoverPath("..", "a.png");
    // Both names would climb out of the folder. Not even the data folder exists afterwards, so
    // they are refused before anything is made.
    EXPECT_FALSE(QDir(CommonFun::getAppDataFolder()).exists());

    // Dots within a longer name are no step upwards, so "cats.." is an ordinary folder name.
    EXPECT_EQ(CommonFun::getDesignEmotionCoverPath("cats..", "a.png"), root + "me/cats../cover/a.png");
    CommonFun::getDesignEmotionBackgroundPath("cats..", "a.png");
    CommonFun::getDesignEmotionDiagramPath("cats..", "a.png");
    EXPECT_THAT(QDir(CommonFun::getDesignEmotionFolder("cats..")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                ElementsAre("background", "cover", "diagram"));
}

TEST(XmlResources, ProvincesAreTheRootsGrandchildren)
{
    const QString path = "Resources/BaseConfig/ProvinceWeath.xml";
    EXPECT_THAT(CommonFun::getProvinceNames(), IsEmpty());

    // Each "no" stands a level too high or too low. The XML comment is passed over, while the p
    // without a Name counts and gives an empty string.
    const QByteArray unclosed = "<r><a Name='no'><p Name='江苏'><c Name='no'/></p><!-- --><p/></a><b><q Name='x'/></b>";
    writeFile(path, unclosed);
    // All provinces come before the missing end tag, yet none is answered: a file that breaks off
    // gives nothing rather than a part.
    EXPECT_THAT(CommonFun::getProvinceNames(), IsEmpty());
    writeFile(path, unclosed + "</r>");
    EXPECT_THAT(CommonFun::getProvinceNames(), ElementsAre("江苏", "", "x"));
}

TEST(XmlResources, RecordListIsAHeadOfFourNodesAndARecordForEachFurtherOne)
{
    using Record = QMap<QString, QString>;
    const QByteArray three = "<r><list><a>1</a><b>2</b><c>3</c>";
    writeFile("short.xml", three + "</list></r>");
    // The first four nodes become one record, then each i becomes its own, even an empty one. The
    // second x replaces the first, and what follows the list is ignored.
    writeFile("long.xml", three + "<d>4</d><i><x>old</x><y>5</y><x>new</x></i><i/></list><other/></r>");

    EXPECT_THAT(CommonFun::readXmlRecordList("missing.xml"), IsEmpty());
    EXPECT_THAT(CommonFun::readXmlRecordList("short.xml"), IsEmpty());
    EXPECT_THAT(CommonFun::readXmlRecordList("long.xml"),
                ElementsAre(Record{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}, Record{{"x", "new"}, {"y", "5"}},
                            Record{}));
}
