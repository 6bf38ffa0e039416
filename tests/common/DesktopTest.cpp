/*
 * Checks what is handed to the desktop when a file, a folder or a mail address is opened.
 * UrlCatcher registers itself as Qt's handler for some schemes and collects their URLs; a scheme
 * without a handler is refused, which other tests make use of.
 */
#include "endpoints/ServiceUrl.h"
#include "support/ContextFixture.h"

#include <QDesktopServices>
#include <QUrl>

using testing::ElementsAre;
using testing::EndsWith;

namespace {

/// Takes the desktop's place for the given schemes. The off-screen desktop itself opens nothing, and says so.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    explicit UrlCatcher(const QStringList& schemes) : m_schemes(schemes)
    {
        // Qt calls the handler by its name, so "take" has to stay a slot with exactly this name.
        for (const QString& scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "take");
    }

    ~UrlCatcher() override
    {
        // Handlers hold for the whole process, and the tests of a refusal need them gone.
        for (const QString& scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QStringList urls;

public slots:
    void take(const QUrl& url) { urls.append(url.toString(QUrl::FullyEncoded)); }

private:
    const QStringList m_schemes;
};

using Desktop = ContextFixture;

} // namespace

TEST_F(Desktop, PathsAreHandedOverAbsoluteAndEscaped)
{
    // Unless the percent sign is escaped too, "%41" would be read back as "A" and name another
    // file.
    const QString path = "in #1/a \"b\"?%41.txt";
    const QString folderUrl = "file://" + homePath("in%20%231");
    const QString fileUrl = folderUrl + "/a%20%22b%22%3F%2541.txt";
    writeFile(path, "content");
    UrlCatcher desktop({"file"});

    EXPECT_TRUE(CommonFun::openFile(path));
    EXPECT_EQ(CommonFun::openFileUrl(path), 2);
    EXPECT_TRUE(CommonFun::showFileInExplorer(path));
    // The file is gone but its folder exists, so the folder is still shown.
    EXPECT_TRUE(CommonFun::showFileInExplorer("in #1/deleted.txt"));

    EXPECT_THAT(desktop.urls, ElementsAre(fileUrl, fileUrl, folderUrl, folderUrl));
}

TEST(FileUrl, EscapesOnlyWhatWouldEndOrChangeThePath)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/a b.txt", "file:////a b.txt"},
        {"C:/照片/a+b&c=d.png", "file:///C:/照片/a+b&c=d.png"},
        {"/pics/a#1.png", "file:////pics/a%231.png"},
        {"/q?/100%25%.png", "file:////q%3F/100%2525%25.png"},
    };
    for (const auto& [path, url] : cases)
        EXPECT_EQ(CommonFun::toFileUrl(path), url);
    const QUrl url(CommonFun::toFileUrl("/pics/a#1?%.png"));
    EXPECT_EQ(url.path(), "//pics/a#1?%.png");
    EXPECT_FALSE(url.hasQuery() || url.hasFragment());
}

TEST_F(Desktop, MissingFilesAreNotHandedOver)
{
    UrlCatcher desktop({"file"});
    EXPECT_FALSE(CommonFun::openFile("missing"));
    // The answer is 0 for a missing file, 1 for a refusal and 2 once the file is handed over.
    EXPECT_EQ(CommonFun::openFileUrl("missing"), 0);
    EXPECT_FALSE(CommonFun::showFileInExplorer("missing/a.txt"));
    EXPECT_THAT(desktop.urls, ElementsAre());
}

TEST_F(Desktop, RefusalIsReported)
{
    writeFile("a.txt", "content");
    EXPECT_FALSE(CommonFun::openFile("a.txt"));
    EXPECT_EQ(CommonFun::openFileUrl("a.txt"), 1);
    EXPECT_FALSE(CommonFun::showFileInExplorer("a.txt"));
    EXPECT_THAT(logLines().join('\n').toStdString(), EndsWith("]: open file result = 31"));
}

TEST_F(Desktop, MailAddressCannotAddHeaders)
{
    // The web schemes are caught as well, so that a fallback to the site would show in the list.
    // The semicolon between two addresses stays, one inside an address becomes %3B.
    UrlCatcher desktop({"mailto", "http", "https"});
    CommonFun::openMailTo({"ann@im.example", "bob@im.example?bcc=eve@x;y"});
    EXPECT_THAT(desktop.urls, ElementsAre("mailto:ann@im.example;bob@im.example%3Fbcc%3Deve@x%3By"));
}

TEST_F(Desktop, OaSiteStandsInForAMissingMailProgram)
{
    // With no handler for mailto, the mail program counts as missing.
    UrlCatcher desktop({"http", "https"});
    CommonFun::openMailTo({"ann@im.example"});
    EXPECT_THAT(desktop.urls, ElementsAre(ServiceUrl::getOaSiteUrl({})));
}

#include "DesktopTest.moc"
