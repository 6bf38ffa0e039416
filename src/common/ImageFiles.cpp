#include "context/CommonFun.h"
#include "records/DefaultPictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <optional>

namespace {

struct ImageSignature
{
    CommonFun::ImageKind kind;
    const char* firstBytes;
    const char* suffix;
};

constexpr ImageSignature kSignatures[] = {
    {CommonFun::BmpImage, "BM", "bmp"},
    {CommonFun::JpegImage, "\xFF\xD8\xFF\xE0", "jpg"},
    {CommonFun::GifImage, "GIF8", "gif"},
    {CommonFun::PngImage, "\x89PNG", "png"},
};

constexpr char kJpegFirstFilter[] = "JPEG (*.jpg *.jpeg);;PNG (*.png);;BMP (*.bmp)";

/// The first row whose text occurs in a name gives its filter.
constexpr std::pair<const char*, const char*> kDialogFilters[] = {
    {"png", "PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp)"},
    {"jpg", kJpegFirstFilter},
    {"jpeg", kJpegFirstFilter},
    {"bmp", "BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg)"},
    {"gif", "GIF (*.gif);;PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp)"},
};

const ImageSignature* findSignature(const QByteArray& bytes)
{
    if (bytes.size() < CommonFun::kImageSignatureSize)
        return nullptr;
    for (const ImageSignature& signature : kSignatures) {
        if (bytes.startsWith(signature.firstBytes))
            return &signature;
    }
    return nullptr;
}

bool loadsAsImage(const QString& path)
{
    return !QImage(path).isNull();
}

/// The suffix that a file's first bytes call for: its own when they are of no known kind, or when it is "jpeg" on a
/// JPEG. Nothing for an empty or unreadable file.
std::optional<QString> suffixByContent(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.atEnd())
        return std::nullopt;

    const QString own = QFileInfo(path).suffix();
    const ImageSignature* signature = findSignature(file.read(CommonFun::kImageSignatureSize));
    if (!signature || (signature->kind == CommonFun::JpegImage && own.toLower() == "jpeg"))
        return own;
    return signature->suffix;
}

/// The path under which an image is to be used, copied there if need be. Nothing for an empty or unreadable file.
std::optional<QString> repairSuffix(const QString& path, Qt::CaseSensitivity suffixCase, bool removeOld)
{
    if (loadsAsImage(path))
        return path;
    const std::optional<QString> suffix = suffixByContent(path);
    if (!suffix)
        return std::nullopt;

    const QFileInfo file(path);
    if (!file.fileName().contains('.') || file.suffix().compare(*suffix, suffixCase) == 0)
        return path;

    const QString newPath = path.chopped(file.suffix().size()) + *suffix;
    if (QFileInfo(newPath).isFile())
        return newPath;
    if (!QFile::copy(path, newPath))
        return path;
    if (removeOld)
        QFile::remove(path);
    return newPath;
}

} // namespace

QStringList CommonFun::getSupportedImageSuffixes()
{
    return {"png", "jpg", "jpeg", "bmp", "gif"};
}

QString CommonFun::getImageFileFilter(const QString& name)
{
    for (const auto& [text, filter] : kDialogFilters) {
        if (name.contains(text, Qt::CaseInsensitive))
            return filter;
    }
    return {};
}

int CommonFun::detectImageKind(const QByteArray& firstBytes)
{
    const ImageSignature* signature = findSignature(firstBytes);
    return signature ? signature->kind : NoImage;
}

QString CommonFun::getImageFormat(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return !suffix.isEmpty() && loadsAsImage(path) ? suffix : suffixByContent(path).value_or(suffix);
}

QString CommonFun::fixImageFileSuffix(const QString& path, const QString& fallback, bool removeOld)
{
    return repairSuffix(path, Qt::CaseSensitive, removeOld).value_or(fallback);
}

bool CommonFun::fixHeadImageSuffix(QString& path)
{
    const std::optional<QString> repaired = repairSuffix(path, Qt::CaseInsensitive, /*removeOld*/ true);
    const bool renamed = repaired && *repaired != path;
    path = repaired.value_or(kDefaultHeadImage);
    return renamed;
}
