/*
 * Checks the screen's DPI, the settings store, the crash text and the system's name. The DPI
 * depends on whether an application object exists, which cannot be undone within the test's own
 * process, so dpiOn starts a small helper program on a chosen display and reads the number that it
 * prints. The same helper can answer with Qt's own value, and the library's answer is held against
 * it.
 */
#include "platform/CrashText.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "platform/SystemVersion.h"
#include "support/Testing.h"
#include "support/XvfbDisplay.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include <thread>

namespace {

// Initialized before main runs, so no application object exists yet when the library is asked.
const int dpiAtLoad = getScreenLogicalDpi();

/// What a process on the display, none when it is empty, takes as the DPI without an application object, or with one
/// given "qt" (see ScreenDpi.cpp). QT_FONT_DPI is not set.
int dpiOn(const QString& display, const QString& asked = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Taken out first, so that a child given no display does not inherit the test's own, and a
    // font DPI set by another test in this process does not reach it.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_FONT_DPI"})
        environment.remove(name);
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);

    QProcess child;
    child.setProcessEnvironment(environment);
    // The child's errors appear among the test's own; standard output carries the number alone.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(SCREEN_DPI, asked.isEmpty() ? QStringList() : QStringList{asked});
    EXPECT_TRUE(child.waitForFinished(-1));
    EXPECT_EQ(child.exitCode(), 0);
    // Output that is no number gives 0, which no caller expects.
    return child.readAllStandardOutput().trimmed().toInt();
}

} // namespace

TEST(Screen, DpiIsTheDesktopsAtLoadAndTheScreensAfterwards)
{
    EXPECT_EQ(dpiAtLoad, 96) << "the tests' environment sets 96 DPI";
    EXPECT_EQ(getScreenLogicalDpi(), qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX()));
}

TEST(Screen, OffTheApplicationsThreadTheDesktopIsAsked)
{
    qputenv("QT_FONT_DPI", "144");
    int elsewhere = 0;
    // The thread is joined before its result is read, so the captured reference needs no lock.
    std::thread([&] { elsewhere = getScreenLogicalDpi(); }).join();

    EXPECT_EQ(elsewhere, 144);
    EXPECT_EQ(getScreenLogicalDpi(), 96) << "Qt's screen took its DPI when it was made";
}

TEST(Screen, WithoutAnApplicationTheDpiIsWhatQtTakesOnTheSameDisplay)
{
    const XvfbDisplay display(120);
    // An empty name means that the virtual display did not start, and the test is skipped instead
    // of failing.
    if (display.name().isEmpty())
        GTEST_SKIP() << "Xvfb cannot run: " << display.failure();

    // Without a usable resource the DPI follows from the screen's size: 1280 * 25.4 / 271 is
    // 119.97, rounded to 120. The values 0 and "large" fall back to it as well.
    const std::pair<QByteArray, int> cases[] = {
        {"", 120}, // 1280 pixels in 271 millimetres
        {"Xft.dpi: 144", 144},
        {"Xft.dpi: 144.0", 144},
        {"Xft.dpi: 143.6", 144},
        {"Xft.dpi: 96", 96},
        {"Xft.dpi: 0", 120},
        {"Xft.dpi: large", 120},
    };
    for (const auto& [resources, dpi] : cases) {
        SCOPED_TRACE(resources.toStdString());
        // Going on after a failure would measure a display whose resources are not those of the
        // case.
        ASSERT_TRUE(display.setResources(resources));
        // Qt's answer is checked first, which shows that the expected number is Qt's and not just
        // the library's.
        EXPECT_EQ(dpiOn(display.name(), "qt"), dpi);
        EXPECT_EQ(dpiOn(display.name()), dpi);
    }
}

TEST(Screen, WithoutADisplayTheDpiIsStandard)
{
    EXPECT_EQ(dpiOn(""), 96);
    EXPECT_EQ(dpiOn("unix:59321"), 96) << "a display that does not exist";
}

TEST(Screen, XftDpiIsTheLastNumberRoundedWhenPositive)
{
    // The last entry whose value is a number decides, even when it is then refused: after 144,
    // "large" is passed over and 144 stands, but -1 or 1e10 leaves no answer. The check for a
    // positive value comes after rounding, so 0.4 becomes 0 and is refused. The key must match in
    // case and stand at the start of its line, and text after the number, as in "144 dpi", makes
    // the value no number.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"Xft.antialias:\t1\nXft.dpi:\t120\n", 120},
        {"Xft.antialias:\t1\nXft.hintstyle:\thintslight\n", std::nullopt},
        {"", std::nullopt},
        {"Xft.dpi:\tlarge\n", std::nullopt},
        {"Xft.dpi:\t120.5\n", 121},
        {"Xft.dpi:\t144.0\n", 144},
        {"Xft.dpi:\t1.44e2 \n", 144},
        {"Xft.dpi:\t144 dpi\n", std::nullopt},
        {"Xft.dpi:\t0\n", std::nullopt},
        {"Xft.dpi:\t0.4\n", std::nullopt},
        {"Xft.dpi:\t144\nXft.dpi:\t1e10\n", std::nullopt},
        {"Xft.dpi:\t144\nXft.dpi:\t120", 120},
        {"Xft.dpi:\t144\nXft.dpi:\tlarge\n", 144},
        {"Xft.dpi:\t144\nXft.dpi:\t-1\n", std::nullopt},
        {"xft.dpi:\t120\nXTerm*Xft.dpi:\t120\n", std::nullopt},
    };
    for (const auto& [resources, dpi] : cases)
        EXPECT_EQ(platform::xftDpi(resources), dpi) << resources;
}

TEST(NativeStore, KeysStayBelowTheConfigurationFolder)
{
    platform::NativeStore(R"(HKEY_CURRENT_USER\Software\Velmora)").setValue("name", "值");
    // Taken as a plain relative path, this would lead out of the configuration folder.
    const QString climbing = "../../../escaped";
    platform::NativeStore(climbing).setValue("name", "other");

    // Slashes and backslashes name the same store, and a new object finds the value that another
    // one wrote.
    EXPECT_EQ(platform::NativeStore("HKEY_CURRENT_USER/Software/Velmora").value("name"), "值");
    EXPECT_EQ(platform::NativeStore(climbing).value("name"), "other");
    // Compares the whole content of the home folder, hidden entries included, so the test needs a
    // home in which nothing else has been put.
    EXPECT_THAT(QDir::home().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                testing::ElementsAre(".config"));
}

TEST(CrashText, NamesBothAddressesWithoutASeparator)
{
    EXPECT_EQ(getCrashText(4096, 8192), "程序崩溃，AddrPC_Offset=4096AddrFrame.Offset=8192");

    ucontext_t context{};
    ASSERT_EQ(getcontext(&context), 0);
    // The pattern asks for at least two digits without a leading zero, so an address left at 0
    // would not match.
    EXPECT_THAT(getCrashText(context).toStdString(), testing::ContainsRegex("AddrPC_Offset=[1-9][0-9]+AddrFrame"));
}

TEST(SystemVersion, NamesTheReleaseAndTheWordSize)
{
    using Version = QOperatingSystemVersion;
    // The minor number counts for version 6, where 6.3 is Windows 8.1, but 10.4 is still Windows
    // 10. A system that is not Windows gets the unknown name and yet counts as Vista or later,
    // whatever its number, unlike Windows 5.0.
    const struct
    {
        platform::SystemVersion system;
        const char* name;
        bool vistaOrLater;
    } cases[] = {
        {{{Version::Windows, 5, 1}, "i386"}, "Windows XP 32bit", false},
        {{{Version::Windows, 5, 2}, "ia64"}, "Windows Server 2003 64bit", false},
        {{{Version::Windows, 6, 0}, "i386"}, "Windows Vista 32bit", true},
        {{{Version::Windows, 6, 3}, "x86_64"}, "Windows 8.1 64bit", true},
        {{{Version::Windows, 10, 4}, "x86_64"}, "Windows 10 64bit", true},
        {{{Version::Windows, 5, 0}, "i386"}, "Unknown Windows 32bit", false},
        {{{Version::Unknown, 5, 1}, "x86_64"}, "Unknown Windows 64bit", true},
    };
    for (const auto& [system, name, vistaOrLater] : cases) {
        EXPECT_EQ(system.windowsName(), name);
        EXPECT_EQ(system.isVistaOrLater(), vistaOrLater) << name;
    }
}
