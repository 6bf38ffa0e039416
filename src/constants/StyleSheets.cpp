/*
 * Builds the shared style sheets by putting colours from Colors.h into rule texts. The menu's
 * rules are separate pieces for a view to join, while each scroll bar sheet is complete:
 * verticalScrollBar adds the common rules to the sheet's own and scales the whole. The menu and
 * font texts do not pass through DpiScale.
 */
#include "constants/StyleSheets.h"

#include "common/DpiScale.h"
#include "constants/Colors.h"

namespace {

// The kind becomes a pseudo-state: "exclusive" gives QMenu::indicator:exclusive:checked, which
// matches checked items of an exclusive action group. Unchecked items get no rule here.
QString menuIndicator(const char* kind)
{
    return QStringLiteral("QMenu::indicator:%1:checked {margin-left:10px;width:15;height:15;"
                          "border-image:url(Resources/images/CommonCtrls/tqim_list_ic_selected.png);}")
        .arg(kind);
}

/// Completes the rules for the bar and its resting handle with those that both sheets share.
QString verticalScrollBar(const QString& ownRules)
{
    // The hover rule is more specific than a sheet's own handle rule and so wins under the
    // pointer. The transparent lines, arrows and pages leave just the bar and its handle to be
    // seen.
    const QString sharedRules = QStringLiteral(
        "QScrollBar::handle:vertical:hover{background-color:%1;border-radius:3px;width: 6px;min-height: 40px;}"
        "QScrollBar::add-line:vertical{background: transparent;}"
        "QScrollBar::sub-line:vertical{background: transparent;}"
        "QScrollBar::up-arrow:vertical{background: transparent;}"
        "QScrollBar::down-arrow:vertical{background: transparent;}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: transparent;}");
    // The shared rules get their colour before they are joined, as the caller's text has used its
    // own %1 already. Scaling comes last so that both parts grow alike.
    return DpiScale::scaleStyleSheet(ownRules + sharedRules.arg(COLOR_7c7c7c));
}

} // namespace

const QString MENU_QSS = QStringLiteral("QMenu{max-width:300px;border-radius:2px;background-color:%1;"
                                        "border: 1px solid %2;padding-top:5px;font-size:12px;color:%3;}")
                             .arg(COLOR_ffffff, COLOR_e0e0e0, COLOR_333333);
// arg() with one text replaces the lowest marker, %1, and leaves %2. A caller's arg(30) then gives
// "padding-left:30px"; a second colour added here would need another number.
const QString MENU_ITEM_QSS =
    QStringLiteral("QMenu::item{color:%1;height:30px; padding-left:%2px;padding-right:20px;}").arg(COLOR_333333);
// As specific as the selected rule, so for an item that is both, the one joined later sets the
// text colour.
const QString MENU_ITEM_DISABLED_QSS = QStringLiteral("QMenu::item:disabled{color:%1;}").arg(COLOR_c8c8c8);
const QString MENU_ITEM_SELECTED_QSS =
    QStringLiteral("QMenu::item:selected{background: %1;color:%2;}").arg(COLOR_e0e0e0, COLOR_333333);
const QString MENU_ICON_QSS = QStringLiteral("QMenu::icon{padding-left:20px;}");
const QString MENU_INDICATOR_EXCLUSIVE_QSS = menuIndicator("exclusive");
const QString MENU_INDICATOR_NON_EXCLUSIVE_QSS = menuIndicator("non-exclusive");

// Works alone on a widget; to stand beside rules it must first be wrapped in a selector.
const QString DEFAULT_FONT_QSS = QStringLiteral("font-family:Microsoft YaHei; font-size:14px; color:#000000;");

const QString VERTICAL_SCROLLBAR_QSS = verticalScrollBar(
    QStringLiteral("QScrollBar:vertical{border: 0px;width: 6px;margin: 0px 0 0px 0;background: transparent;}"
                   "QScrollBar:vertical:hover{width: 6px;margin: 0px 0 0px 0; background-color:%1;border-radius:3px;}"
                   "QScrollBar::handle:vertical{background-color: %2; border-radius:3px;width: 6px;min-height: 40px;}")
        .arg(COLOR_e0e0e0, COLOR_999999));

// Takes one colour, since the resting handle is transparent; the shared hover rule colours it once
// the pointer is on the handle itself.
const QString VERTICAL_SCROLLBAR_TRANSPARENT_HANDLE_QSS = verticalScrollBar(
    QStringLiteral(
        "QScrollBar:vertical{ border: 0px; width: 6px; margin: 0px 0 0px 0; background: transparent; }"
        "QScrollBar:vertical:hover{width: 6px;margin: 0px 0 12px 0; background-color:%1;border-radius:3px;}"
        "QScrollBar::handle:vertical{background: transparent;border-radius:3px;width: 6px;min-height: 40px;}")
        .arg(COLOR_e0e0e0));
