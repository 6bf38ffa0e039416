#include "context/CommonFun.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUuid>

#include <atomic>
#include <random>

namespace {

constexpr int kPaddedLength = 4;
const QLatin1String kRandomAlphabet("zxcvbnmlkjhgfdsaqwertyuiopQWERTYUIOPASDFGHJKLZXCVBNM1234567890");

QString upperCaseDigest(const QString& text, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), algorithm).toHex().toUpper());
}

} // namespace

QString CommonFun::padNumber(int number)
{
    return QString::number(number).rightJustified(kPaddedLength, '0');
}

QString CommonFun::randomString(int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += kRandomAlphabet[QRandomGenerator::global()->bounded(kRandomAlphabet.size())];
    return text;
}

qint64 CommonFun::randomNumber(qint64 max)
{
    return max > 0 ? std::uniform_int_distribution<qint64>(0, max - 1)(*QRandomGenerator::global()) : 0;
}

QString CommonFun::nextSequenceNumber()
{
    static std::atomic<quint64> counter = 0;
    return QString::number(counter++);
}

QString CommonFun::makeUniqueId()
{
    return "impc" + nextSequenceNumber();
}

QString CommonFun::md5Hex(const QString& text)
{
    return upperCaseDigest(text, QCryptographicHash::Md5);
}

QString CommonFun::sha1Hex(const QString& text)
{
    return upperCaseDigest(text, QCryptographicHash::Sha1);
}

QString CommonFun::newUuidBase64()
{
    const QByteArray bytes = QUuid::createUuid().toRfc4122();
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}
