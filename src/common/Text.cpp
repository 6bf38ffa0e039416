#include "common/Characters.h"
#include "common/TextRewriter.h"
#include "context/CommonFun.h"
#include "platform/Gbk.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr char16_t kFirstScrambled = 48;
constexpr char16_t kLastScrambled = 127;

constexpr int kShortestNumberSearch = 4;
constexpr int kShortestOtherSearch = 2;

const QLatin1String kMascotAvatars("tqlion001.png,tqlion002.png,tqlion003.png,tqlion004.png,tqlion005.png,"
                                   "tqlion006.png,tqlion007.png");

} // namespace

QString CommonFun::scrambleText(const QString& text)
{
    QString scrambled = text;
    for (QChar& c : scrambled) {
        if (c.unicode() >= kFirstScrambled && c.unicode() <= kLastScrambled)
            c = QChar(kFirstScrambled + kLastScrambled - c.unicode());
    }
    return scrambled;
}

bool CommonFun::containsAsciiLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isAsciiLetter);
}

bool CommonFun::isAllDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(), isAsciiDigit);
}

bool CommonFun::isSearchTextLongEnough(const QString& text, int minIdeographs)
{
    if (isAllDigits(text))
        return text.size() >= kShortestNumberSearch;
    return text.size() >= (std::all_of(text.begin(), text.end(), isIdeograph) ? minIdeographs : kShortestOtherSearch);
}

bool CommonFun::isMascotAvatarName(const QString& name)
{
    return kMascotAvatars.contains(name);
}

QString CommonFun::stripPhoneSeparators(const QString& text)
{
    return QString(text).remove('-').remove(':').remove('.').remove('+');
}

QString CommonFun::normalizePhoneNumber(const QString& text)
{
    const QString number = stripPhoneSeparators(text);
    for (const QLatin1String prefix : {QLatin1String("90"), QLatin1String("9")}) {
        if (number.startsWith(prefix))
            return number.mid(prefix.size());
    }
    return number;
}

bool CommonFun::listContainsValue(const QString& list, const QString& separator, const QString& value)
{
    const QString wanted = value.trimmed();
    return !wanted.isEmpty() && list.trimmed().split(separator).contains(wanted);
}

bool CommonFun::isVersionLower(const QString& a, const QString& b)
{
    const QStringList partsOfA = a.split('.');
    const QStringList partsOfB = b.split('.');
    for (int i = 0; i < std::min(partsOfA.size(), partsOfB.size()); ++i) {
        if (partsOfA[i].toInt() != partsOfB[i].toInt())
            return partsOfA[i].toInt() < partsOfB[i].toInt();
    }
    return false;
}

QString CommonFun::escapeForScript(const QString& text)
{
    return replaceEach(text, {{"\\", "\\\\"}, {"\"", "\\\""}, {"'", "\\'"}, {"\n", "\\n"}, {"\r", "\\r"}});
}

std::wstring CommonFun::toStdWString(const std::string& gbkText)
{
    return gbk::decode(gbkText.c_str()).toStdWString();
}

std::string CommonFun::toStdString(const std::wstring& text)
{
    return gbk::encode(QString::fromWCharArray(text.c_str())).toStdString();
}
