#include "common/Stamps.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

const QLatin1String kNoMsecs(".000");

bool isValidWithMsecs(const QString& stamp)
{
    static const auto& form = *new QRegularExpression(R"(\A(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)\.\d{3}\z)");
    const QRegularExpressionMatch match = form.match(stamp);
    const auto number = [&](int group) { return match.capturedRef(group).toInt(); };
    return match.hasMatch() && QDate::isValid(number(1), number(2), number(3)) &&
           QTime::isValid(number(4), number(5), number(6));
}

} // namespace

QString stampWithMsecs(const QString& stamp)
{
    const QString longer = stamp + kNoMsecs;
    return isValidWithMsecs(longer) ? longer : QString();
}

QString stampWithoutMsecs(const QString& stamp)
{
    return isValidWithMsecs(stamp) ? stamp.chopped(kNoMsecs.size()) : QString();
}
