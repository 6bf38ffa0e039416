// Prints the logical DPI of the desktop as one process sees it: the library's answer without an application object,
// or, given "qt", what the primary screen of a QGuiApplication on the xcb platform reports, rounded.
//
//     screen_dpi [qt]
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], "qt") != 0) {
        std::printf("%d\n", getScreenLogicalDpi());
        return 0;
    }

    qputenv("QT_QPA_PLATFORM", "xcb");
    const QGuiApplication application(argc, argv);
    std::printf("%d\n", qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX()));
}
