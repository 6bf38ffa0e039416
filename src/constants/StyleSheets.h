#pragma once

#include <QString>

// The style sheets that the client's views share. They are built at load, so do not read them while initialising a
// global.

extern const QString MENU_QSS;
/// Keeps a "%2" for the caller: the left padding, in pixels.
extern const QString MENU_ITEM_QSS;
extern const QString MENU_ITEM_DISABLED_QSS;
extern const QString MENU_ITEM_SELECTED_QSS;
extern const QString MENU_ICON_QSS;
extern const QString MENU_INDICATOR_EXCLUSIVE_QSS;
extern const QString MENU_INDICATOR_NON_EXCLUSIVE_QSS;

/// Declarations without a selector.
extern const QString DEFAULT_FONT_QSS;

// Scaled by the DPI factor that the desktop gives at load, and not changed by a later DpiScale::refresh.
extern const QString VERTICAL_SCROLLBAR_QSS;
/// The handle shows only under the pointer.
extern const QString VERTICAL_SCROLLBAR_TRANSPARENT_HANDLE_QSS;
