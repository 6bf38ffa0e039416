#include "common/CursorScreen.h"
#include "common/SaveImage.h"
#include "common/Watermark.h"
#include "context/AccountId.h"
#include "context/CommonFun.h"
#include "context/ModifyConfigFileThread.h"
#include "context/UserConfig.h"
#include "records/ThemeData.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace {

constexpr char kAgentColor[] = "#f9f9f9";
constexpr char kPlainColor[] = "#f7f7f7";
constexpr QRgb kAnniversaryVeil = qRgba(255, 255, 255, 200);

constexpr char kNewYearTheme[] = "NewYear";
constexpr char kAnniversaryTheme[] = "Anniversary";
constexpr char kWatermarkDigestName[] = "00000005";

/// A drawn picture on disk. Its digest in the account's settings tells whether anyone has changed it since.
class GuardedPicture
{
public:
    GuardedPicture(const QString& path, const QString& digestName)
        : m_path(path), m_digestKey("/watermark/MD5_" + digestName)
    {
        // An id that names no folder of its own would lead the digest into the base folder, above it or into
        // another account's settings.
        const UserConfig* account = CommonFun::getUserContext();
        if (account && isValidAccountId(CommonFun::getMyJid()))
            m_settingsFile = account->absoluteBaseFolder() + '/' + CommonFun::getMyJid() + "/newConfig.ini";
    }

    bool isIntact() const
    {
        if (m_settingsFile.isEmpty())
            return false;
        const QString digest = CommonFun::readConfigValue(m_settingsFile, m_digestKey, {}).toString();
        return !digest.isEmpty() && digest == CommonFun::getFileMd5(m_path);
    }

    /// In one step, so that a failed save leaves the earlier picture.
    bool replaceWith(const QImage& image) const
    {
        if (!saveImage(image, m_path))
            return false;
        if (!m_settingsFile.isEmpty())
            CommonFun::changeConfigValue(m_settingsFile, m_digestKey, CommonFun::getFileMd5(m_path),
                                         CModifyConfigFile::kIniFormat);
        return true;
    }

private:
    QString m_path;
    QString m_digestKey;
    QString m_settingsFile; ///< Empty without an account.
};

QPixmap screenFilledWith(const QColor& color)
{
    QPixmap picture(cursorScreen()->size());
    picture.fill(color);
    return picture;
}

bool fitsScreen(const QString& path)
{
    return QImage(path).size() == cursorScreen()->size();
}

/// The path of one of the account's backgrounds. Makes their folder.
QString backgroundFile(const QString& ending)
{
    const QString folder = CommonFun::getAppDataFolder() + "/waterMark/";
    QDir().mkpath(folder);
    return folder + CommonFun::getMyJid() + '_' + ending;
}

/// What names a theme's background. The New Year theme has one for each of its colours.
QString backgroundKey(const ThemeData& theme)
{
    return theme.themeKey == kNewYearTheme ? QString(theme.themeKey + theme.backgroundColor).remove('#')
                                           : theme.themeKey;
}

QPixmap drawChatBackground(const ThemeData& theme, const QString& key)
{
    if (theme.backgroundImage.isEmpty())
        return screenFilledWith(kPlainColor);

    QPixmap picture = screenFilledWith(theme.backgroundColor);
    QPainter painter(&picture);
    if (key == kAnniversaryTheme)
        painter.fillRect(picture.rect(), QColor::fromRgba(kAnniversaryVeil));
    else if (key != kNewYearTheme)
        painter.drawPixmap(0, 0, QPixmap(theme.backgroundImage));
    painter.end();
    return picture;
}

QString agentBackground()
{
    const QString path = backgroundFile("Agent.png");
    if (fitsScreen(path))
        return path;
    return saveImage(screenFilledWith(kAgentColor).toImage(), path) ? path : QString();
}

QString userBackground(bool watermarked)
{
    const ThemeData theme = CommonFun::currentTheme();
    const QString key = backgroundKey(theme);
    const QString screen = QString::number(QGuiApplication::screens().indexOf(cursorScreen()));
    const QString path = backgroundFile(key + screen + (watermarked ? "waterMark.png" : ".png"));

    const GuardedPicture picture(path, key);
    if (picture.isIntact() && fitsScreen(path))
        return path;
    return picture.replaceWith(drawChatBackground(theme, key).toImage()) ? path : QString();
}

} // namespace

QPixmap CommonFun::themeBackgroundPixmap()
{
    const ThemeData theme = currentTheme();
    QPixmap picture = screenFilledWith(theme.backgroundColor);

    QPainter painter(&picture);
    if (const QPixmap tile(theme.backgroundTileImage); !tile.isNull())
        painter.drawTiledPixmap(0, 0, picture.width(), tile.height(), tile);
    painter.drawPixmap(0, 0, QPixmap(theme.backgroundImage));
    painter.end();
    return picture;
}

QString CommonFun::chatBackgroundImage(const QString& first, const QString& second, bool agent)
{
    return agent ? agentBackground() : userBackground(!first.isEmpty() && !second.isEmpty());
}

bool CommonFun::createWatermarkImage(const QString& path, const QString& first, const QString& second)
{
    const GuardedPicture picture(QFileInfo(path).absoluteFilePath(), kWatermarkDigestName);
    if (picture.isIntact())
        return true;

    const QString label = first.isEmpty() ? second : second + '(' + first + ')';
    const QSize area = QGuiApplication::primaryScreen()->availableSize();
    return picture.replaceWith(drawWatermark(area, label, QObject::tr("quenloLeaf")));
}
