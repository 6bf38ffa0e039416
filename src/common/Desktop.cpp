#include "context/CommonFun.h"
#include "context/Log.h"
#include "endpoints/ServiceUrl.h"
#include "platform/Shell.h"
#include "records/TextList.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

bool CommonFun::showFileInExplorer(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).dir().exists() && platform::revealPath(path);
}

bool CommonFun::openFile(const QString& path)
{
    if (!QFile(path).open(QIODevice::ReadOnly))
        return false;

    const platform::OpenResult result = platform::openPath(path);
    VELMORA_LOG(Error) << "open file result = " << static_cast<int>(result);
    return result == platform::OpenResult::Opened;
}

int CommonFun::openFileUrl(const QString& path)
{
    if (!QFileInfo::exists(path))
        return FileMissing;
    return platform::openPath(path) == platform::OpenResult::Opened ? FileOpened : FileNotOpened;
}

QString CommonFun::toFileUrl(const QString& path)
{
    QString url = "file:///";
    url.reserve(url.size() + path.size());
    for (const QChar character : path) {
        if (character == '%')
            url += "%25";
        else if (character == '#')
            url += "%23";
        else if (character == '?')
            url += "%3F";
        else
            url += character;
    }
    return url;
}

void CommonFun::openMailTo(const QStringList& addresses)
{
    const auto encode = [](const QString& address) { return QString(QUrl::toPercentEncoding(address, "@")); };
    if (QDesktopServices::openUrl(QUrl("mailto:" + joinList(addresses, ';', encode))))
        return;

    const QString site = ServiceUrl::getOaSiteUrl({});
    if (!site.isEmpty())
        QDesktopServices::openUrl(QUrl(site));
}
