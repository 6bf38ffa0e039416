#include "context/Forwarding.h"
#include "records/ThemeData.h"

namespace {

constexpr char kBuiltInKey[] = "ThemeGreen";

void fillColors(ThemeData& theme)
{
    theme.mainColor = theme.color5 = theme.color6 = theme.color18 = theme.color43 = theme.color48 = theme.color49 =
        theme.color53 = theme.color60 = "#34BB9C";
    theme.backgroundColor = theme.color9 = "#f7f7f7";
    theme.color8 = theme.color14 = theme.color15 = theme.color42 = theme.color44 = theme.color46 = theme.color51 =
        "#ffffff";
    theme.color10 = "#f2f2f2";
    theme.color11 = theme.color58 = "#eeeff1";
    theme.color12 = "#e1e2e1";
    theme.color16 = theme.color52 = theme.color54 = "#7c7c7c";
    theme.color17 = "#ebfaeb";
    theme.color41 = theme.color55 = theme.color59 = theme.color61 = "#e0e0e0";
    theme.color45 = "#333333";
    theme.color47 = "#999999";
    theme.color50 = theme.color57 = "#c8c8c8";
    theme.color56 = "#e6513d";
}

QString navigationIcon(const char* name)
{
    return QStringLiteral("Resources/NewThemes/%1/icon_%2.png").arg(kBuiltInKey, name);
}

void fillImages(ThemeData& theme)
{
    theme.previewImage = "Resources/NewThemes/ColorGreen/bg_preview.png";
    theme.setLeftBubbleImage("images/Bubbles/bg_chat_bubble_default_left_22_3_3_9.png");
    theme.setRightBubbleImage("images/Bubbles/bg_chat_bubble_default_right_22_9_3_3.png");
    theme.iconMessage = navigationIcon("message");
    theme.iconMessageHover = navigationIcon("message_hover");
    theme.iconContact = navigationIcon("contact");
    theme.iconContactHover = navigationIcon("contact_hover");
    theme.iconAppManage = navigationIcon("appmanage");
    theme.iconAppManageHover = navigationIcon("appmanage_hover");
    theme.iconDynamic = navigationIcon("dynamic");
    theme.iconDynamicHover = navigationIcon("dynamic_hover");
    theme.iconAppNew = navigationIcon("appNew");
    theme.iconAppNewHover = navigationIcon("appNew_hover");
}

void fillStyleSheets(ThemeData& theme)
{
    theme.checkBoxStyle =
        "QCheckBox{color:#333333;spacing: 10px;}"
        "\tQCheckBox::indicator{width: 16px;height: 16px;}"
        "QCheckBox::indicator:unchecked{border-image: url(Resources/images/icon/btn_checkbox_normal.png);}";
    theme.checkBoxUncheckedHoverStyle =
        "QCheckBox::indicator:unchecked:hover{border-image: url(Resources/images/icon/btn_checkbox_normal_hover.png);}";
    theme.checkBoxCheckedStyle =
        "QCheckBox::indicator:checked {border-image: url(Resources/images/icon/btn_checkbox_pressed.png);}";
    theme.checkBoxCheckedHoverStyle =
        "QCheckBox::indicator:checked:hover {border-image: url(Resources/images/icon/btn_checkbox_pressed_hover.png);}";
    theme.checkBoxDisabledStyle =
        "QCheckBox::indicator:unchecked:disabled {border-image: url(Resources/images/icon/btn_checkbox_disable.png);color:#333333;}"
        ";QCheckBox::indicator:checked:disabled {border-image: url(Resources/images/icon/checkbox_disableChecked.png);}";
    theme.radioButtonStyle =
        "QRadioButton{font: 12px '微软雅黑';color:#333333;}"
        "QRadioButton::indicator{width: 16px;height: 16px;}"
        "QRadioButton::indicator:unchecked{border-image: url(Resources/images/icon/btn_radio_normal.png);\t}";
    theme.radioButtonUncheckedHoverStyle =
        "QRadioButton::indicator:unchecked:hover{border-image: url(Resources/images/icon/btn_radio_hover.png);}";
    theme.radioButtonCheckedStyle =
        "QRadioButton::indicator:checked{border-image: url(Resources/images/icon/btn_radio_pressed.png);}";
    theme.radioButtonCheckedHoverStyle =
        "QRadioButton::indicator:checked:hover{border-image: url(Resources/images/icon/btn_radio_pressed_hover.png);}";
    theme.radioButtonDisabledStyle =
        "QRadioButton::indicator:disabled{border-image: url(Resources/images/icon/btn_radio_disable.png);color:#333333;}";
}

ThemeData builtInTheme()
{
    ThemeData theme;
    theme.themeKey = theme.themeTag = kBuiltInKey;
    theme.themeName = QObject::tr("ThemeGreen");
    fillColors(theme);
    fillImages(theme);
    fillStyleSheets(theme);
    return theme;
}

} // namespace

ThemeData CommonFun::currentTheme()
{
    GlobalData* const context = getGlobalData();
    if (!context)
        return {};
    const ThemeData theme = context->getTheme();
    return theme.isEmpty() ? context->setThemeIfEmpty(builtInTheme()) : theme;
}

void CommonFun::updateTheme(const ThemeData& theme)
{
    callContext(&GlobalData::replaceThemeIfSet, theme);
}

QString CommonFun::hexToRgbText(const QString& text)
{
    return ThemeData::hexToRgbText(text);
}
