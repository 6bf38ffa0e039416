#include "BuildSettings.h"
#include "endpoints/AllUrlSettings.h"
#include "support/Testing.h"

#include <QDir>
#include <QProcess>

using testing::ElementsAre;

namespace {

/// The macOS list and the Windows list, as the program prints them.
QStringList listsOf(const QString& program)
{
    QProcess process;
    process.start(program, QStringList());
    process.waitForFinished(-1);
    return QString(process.readAllStandardOutput()).split('\n');
}

} // namespace

TEST(PluginLists, OnlyATextBesideTheApplicationReplacesTheMacList)
{
    const QString macList =
        "lib" + QString(BuildSettings::PLUGIN_MODULES).replace(",", ".1.0.0.dylib,lib") + ".1.0.0.dylib";
    const QString winList = QString(BuildSettings::PLUGIN_MODULES).replace(",", ".dll,") + ".dll";

    const QString program = homePath("app/client");
    ASSERT_TRUE(QDir().mkpath(homePath("app")) && QFile::copy(PRINT_PLUGIN_LISTS, program));
    writeFile(homePath("allurl.ini"), "[plugins]\nmacdylib=working-folder.dylib\n");
    EXPECT_THAT(listsOf(program), ElementsAre(macList, winList));

    const std::pair<QByteArray, QString> cases[] = {{R"("a.dylib, b.dylib")", "a.dylib, b.dylib"},
                                                    {"a.dylib", "a.dylib"},
                                                    {"a.dylib,b.dylib", macList},
                                                    {"", macList}};
    for (const auto& [value, expected] : cases) {
        writeFile(homePath("app/allurl.ini"), "[plugins]\nmacdylib=" + value + '\n');
        EXPECT_THAT(listsOf(program), ElementsAre(expected, winList)) << value.constData();
    }
}

TEST(PluginLists, ThereIsOneHolder)
{
    EXPECT_EQ(AllUrlSettings::instance(), AllUrlSettings::instance());
}
