#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <cstdlib>
#include <limits>
#include <memory>
#include <xcb/xcb.h>

namespace {

constexpr char kDpiResource[] = "Xft.dpi:\t";
constexpr double kMillimetresAnInch = 25.4;

/// Qt's screens belong to the application's thread.
const QScreen* applicationScreen()
{
    const auto* application = qobject_cast<const QGuiApplication*>(QCoreApplication::instance());
    if (!application || QThread::currentThread() != application->thread())
        return nullptr;
    return QGuiApplication::primaryScreen();
}

/// The screen of that number, which lives as long as the connection.
const xcb_screen_t* screenOf(xcb_connection_t* connection, int screenNumber)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screens.rem > 0 && screenNumber > 0; --screenNumber)
        xcb_screen_next(&screens);
    return screens.rem > 0 ? screens.data : nullptr;
}

/// The text of the root window's RESOURCE_MANAGER property, which may come in several replies.
QByteArray readResources(xcb_connection_t* connection, xcb_window_t root)
{
    constexpr uint32_t kWordsAReply = 16 * 1024;
    QByteArray resources;
    for (bool isComplete = false; !isComplete;) {
        const uint32_t offsetInWords = uint32_t(resources.size()) / 4;
        const xcb_get_property_cookie_t cookie = xcb_get_property(connection, false, root, XCB_ATOM_RESOURCE_MANAGER,
                                                                  XCB_ATOM_STRING, offsetInWords, kWordsAReply);
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection, cookie, nullptr), std::free);
        if (!reply || reply->type != XCB_ATOM_STRING || reply->format != 8)
            break;
        const int length = xcb_get_property_value_length(reply.get());
        resources.append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
        isComplete = reply->bytes_after == 0 || length == 0;
    }
    return resources;
}

/// As Qt's screens on X take it: Xft.dpi, else the screen's width in pixels against its width in millimetres.
std::optional<int> displayDpi()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return std::nullopt;

    int screenNumber = 0;
    // The connection is made even when it fails, and must be let go either way.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, &screenNumber),
                                                                                  xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return std::nullopt;
    const xcb_screen_t* const screen = screenOf(connection.get(), screenNumber);
    if (!screen)
        return std::nullopt;
    if (const std::optional<int> dpi = platform::xftDpi(readResources(connection.get(), screen->root)))
        return dpi;
    if (screen->width_in_millimeters == 0)
        return std::nullopt;
    return qRound(kMillimetresAnInch * screen->width_in_pixels / screen->width_in_millimeters);
}

} // namespace

int getScreenLogicalDpi()
{
    if (const QScreen* screen = applicationScreen())
        return qRound(screen->logicalDotsPerInchX());
    if (const int forced = qEnvironmentVariableIntValue("QT_FONT_DPI"); forced > 0)
        return forced;
    return displayDpi().value_or(kStandardDpi);
}

std::optional<int> platform::xftDpi(const QByteArray& resources)
{
    int dpi = 0;
    for (const QByteArray& line : resources.split('\n')) {
        bool isNumber = false;
        const double value = line.startsWith(kDpiResource) ? line.mid(sizeof kDpiResource - 1).toDouble(&isNumber) : 0;
        // Qt takes any number and rounds it; one beyond an int's range it takes as none.
        if (isNumber)
            dpi = value > 0 && value + 0.5 < double(std::numeric_limits<int>::max()) + 1 ? qRound(value) : 0;
    }
    return dpi > 0 ? std::optional(dpi) : std::nullopt;
}
