#pragma once

#include <QColor>
#include <QString>

/// A theme of the client's views: colours, image names and pieces of style sheet. Entries that are named by their
/// position are read only by the host.
struct ThemeData
{
    bool flag1 = false;
    bool flag2 = false;
    QString themeKey; ///< Empty while no theme is set.
    QString themeName;
    QString text2;
    QString mainColor; ///< The accent colour.
    QString text4;
    QString color5;
    QString color6;
    QString backgroundColor;
    QString color8;
    QString color9;
    QString color10;
    QString color11;
    QString color12;
    QString text13;
    QString color14;
    QString color15;
    QString color16;
    QString color17;
    QString color18;
    QString text19;
    QString text20;
    QString backgroundImage;     ///< Drawn at the top left of the backgrounds.
    QString backgroundTileImage; ///< Tiled along the top of the window's background.
    QString previewImage;
    QString leftBubbleBorderImage;
    QString leftBubbleBorderWidth;
    QString leftBubblePadding;
    QString rightBubbleBorderImage;
    QString rightBubbleBorderWidth;
    QString rightBubblePadding;
    QString themeTag;
    QString iconMessage;
    QString iconMessageHover;
    QString iconContact;
    QString iconContactHover;
    QString iconAppManage;
    QString iconAppManageHover;
    QString iconDynamic;
    QString iconDynamicHover;
    QString iconAppNew;
    QString iconAppNewHover;
    QString color41;
    QString color42;
    QString color43;
    QString color44;
    QString color45;
    QString color46;
    QString color47;
    QString color48;
    QString color49;
    QString color50;
    QString color51;
    QString color52;
    QString color53;
    QString color54;
    QString color55;
    QString color56;
    QString color57;
    QString color58;
    QString color59;
    QString color60;
    QString color61;
    QString text62;
    QString checkBoxStyle;
    QString checkBoxUncheckedHoverStyle;
    QString checkBoxCheckedStyle;
    QString checkBoxCheckedHoverStyle;
    QString checkBoxDisabledStyle;
    QString radioButtonStyle;
    QString radioButtonUncheckedHoverStyle;
    QString radioButtonCheckedStyle;
    QString radioButtonCheckedHoverStyle;
    QString radioButtonDisabledStyle;

    bool isEmpty() const { return themeKey.isEmpty(); }
    void assignFrom(const ThemeData& other) { *this = other; }

    // Fill a bubble's border image and border widths. The name ends in the four slices, clockwise from the top:
    // "bubble_22_3_3_9.png". One with fewer than four parts changes nothing.
    void setLeftBubbleImage(const QString& name);
    void setRightBubbleImage(const QString& name);

    // Fill a bubble's padding: the margin, "24px 10px 12px 14px", less the border widths. Unless both hold four
    // lengths, the padding is the margin as it stands.
    void setLeftBubbleMargin(const QString& margin);
    void setRightBubbleMargin(const QString& margin);

    /// Reads "RRGGBBAA", without "#". What is no number counts as 0; a text without the alpha is opaque.
    static QColor colorFromHex(const QString& text);
    /// "#34BB9C" gives "52,187,156".
    static QString hexToRgbText(const QString& text);
};
