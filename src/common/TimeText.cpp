#include "context/CommonFun.h"

#include <QDateTime>

namespace {

const QLatin1String kStoredTime("yyyy-MM-dd hh:mm:ss");
const QLatin1String kStoredTimeWithMsecs("yyyy-MM-dd hh:mm:ss.zzz");
const QLatin1String kFullDate("yyyy-MM-dd");
const QLatin1String kShortDate("MM-dd");
const QLatin1String kClock("hh:mm");
const QLatin1String kFullDateAndClock("yyyy-MM-dd hh:mm");
const QLatin1String kShortDateAndClock("MM-dd hh:mm");
const QLatin1String kOpenEnd("-1");

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerHour = kMinutesPerHour * kSecondsPerMinute;
constexpr int kHoursPerDay = 24;
constexpr int kDaysPerYear = 365;

QDateTime fromStored(const QString& text)
{
    return QDateTime::fromString(text, text.size() == kStoredTime.size() ? kStoredTime : kStoredTimeWithMsecs);
}

QDateTime fromEpoch(const QString& msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs.toLongLong());
}

/// A time as it is seen from another.
struct Moment
{
    Moment(const QDateTime& time, const QDateTime& now)
        : time(time), daysAgo(time.date().daysTo(now.date())), yearsAgo(now.date().year() - time.date().year())
    {
    }

    QString as(QLatin1String format) const { return time.toString(format); }
    QString withClock(const QString& day) const { return day + ' ' + as(kClock); }
    bool hasDayWord() const { return daysAgo == 1 || daysAgo == 2; }
    QString dayWord() const { return daysAgo == 1 ? QObject::tr("yesterday") : QObject::tr("thedaybeforeyesterday"); }

    QDateTime time;
    qint64 daysAgo;
    int yearsAgo;
};

struct Duration
{
    explicit Duration(qint64 total)
        : hours(total / kSecondsPerHour), minutes(total % kSecondsPerHour / kSecondsPerMinute),
          seconds(total % kSecondsPerMinute)
    {
    }

    qint64 hours;
    qint64 minutes;
    qint64 seconds;
};

QString counted(qint64 number, const char* unit)
{
    return QString::number(number) + unit;
}

QString twoDigits(qint64 number)
{
    return QString::number(number).rightJustified(2, '0');
}

QString earlierToday(QTime then, QTime now)
{
    const int hours = now.hour() - then.hour();
    const int minutes = hours * kMinutesPerHour + now.minute() - then.minute();
    return minutes < kMinutesPerHour ? counted(std::max(minutes, 1), "分钟前") : counted(hours, "小时前");
}

} // namespace

QString CommonFun::formatMessageTime(const QString& storedTime, const QDateTime& now)
{
    const Moment moment(fromStored(storedTime), now);
    if (moment.yearsAgo != 0)
        return moment.withClock(moment.as(kFullDate));
    if (moment.daysAgo == 0)
        return moment.withClock(QObject::tr("lgToday"));
    if (moment.daysAgo == -1)
        return moment.withClock("明天");
    return moment.withClock(moment.hasDayWord() ? moment.dayWord() : moment.as(kShortDate));
}

QString CommonFun::formatChatListTime(const QString& storedTime, const QDateTime& now)
{
    const Moment moment(fromStored(storedTime), now);
    if (moment.yearsAgo != 0)
        return moment.as(kFullDate);
    if (moment.daysAgo <= 0)
        return moment.as(kClock);
    return moment.hasDayWord() ? moment.dayWord() : moment.as(kShortDate);
}

QString CommonFun::formatSessionTime(const QString& storedTime, const QDateTime& now)
{
    const Moment moment(fromStored(storedTime), now);
    return moment.yearsAgo == 0 && moment.daysAgo <= 0 ? moment.as(kClock) : formatMessageTime(storedTime, now);
}

QString CommonFun::formatMsecsTime(const QString& msecs, const QDateTime& now)
{
    const Moment moment(fromEpoch(msecs), now);
    if (moment.yearsAgo != 0)
        return moment.as(kFullDateAndClock);
    if (moment.daysAgo == 0)
        return moment.as(kClock);
    return moment.hasDayWord() ? moment.dayWord() + moment.as(kClock) : moment.as(kShortDateAndClock);
}

QString CommonFun::formatRelativeTime(const QString& msecs, const QDateTime& now)
{
    const Moment moment(QDateTime::fromMSecsSinceEpoch(std::min(msecs.toLongLong(), now.toMSecsSinceEpoch())), now);
    if (moment.yearsAgo != 0 && !(moment.yearsAgo == 1 && moment.daysAgo < kDaysPerYear))
        return counted(moment.yearsAgo, "年前");
    if (moment.daysAgo == 0)
        return earlierToday(moment.time.time(), now.time());

    const int hours = now.time().hour() - moment.time.time().hour() + kHoursPerDay;
    if (moment.daysAgo == 1 && hours < kHoursPerDay)
        return counted(hours, "小时前");
    return moment.hasDayWord() ? moment.dayWord() : counted(moment.daysAgo, "天前");
}

QString CommonFun::formatMessageTime(const QString& storedTime)
{
    return formatMessageTime(storedTime, QDateTime::currentDateTime());
}

QString CommonFun::formatChatListTime(const QString& storedTime)
{
    return formatChatListTime(storedTime, QDateTime::currentDateTime());
}

QString CommonFun::formatSessionTime(const QString& storedTime)
{
    return formatSessionTime(storedTime, QDateTime::currentDateTime());
}

QString CommonFun::formatMsecsTime(const QString& msecs)
{
    return formatMsecsTime(msecs, QDateTime::currentDateTime());
}

QString CommonFun::formatRelativeTime(const QString& msecs)
{
    return formatRelativeTime(msecs, QDateTime::currentDateTime());
}

QString CommonFun::formatDbTimeToMinute(const QString& storedTime)
{
    return fromStored(storedTime).toString(kFullDateAndClock);
}

QString CommonFun::formatTimeRange(const QString& storedStart, const QString& storedEnd)
{
    const QDateTime start = fromStored(storedStart);
    if (storedEnd == kOpenEnd)
        return start.toString(kFullDateAndClock);

    const QDateTime end = fromStored(storedEnd);
    const bool endsOnALaterDay = start.date().daysTo(end.date()) > 0;
    return start.toString(kFullDateAndClock) + '-' + end.toString(endsOnALaterDay ? kShortDateAndClock : kClock);
}

QString CommonFun::formatSecondsAsClock(qint64 seconds)
{
    const Duration duration(seconds);
    QString text;
    if (duration.hours > 0)
        text += twoDigits(duration.hours) + ':';
    if (duration.minutes >= 0)
        text += twoDigits(duration.minutes) + ':';
    if (duration.seconds >= 0)
        text += twoDigits(duration.seconds);
    return text;
}

QString CommonFun::formatDuration(qint64 seconds)
{
    const Duration duration(seconds);
    QString text;
    if (duration.hours > 0)
        text += counted(duration.hours, "小时");
    if (duration.minutes > 0)
        text += counted(duration.minutes, duration.seconds > 0 ? "分" : "分钟");
    if (duration.seconds > 0)
        text += counted(duration.seconds, "秒");
    return text;
}

bool CommonFun::isDateNotAfter(const QDate& reference, const QDate& date, bool strict)
{
    return strict ? date < reference : date <= reference;
}

bool CommonFun::isDateTimeNotAfter(const QDateTime& reference, const QDateTime& dateTime)
{
    if (dateTime.date() != reference.date())
        return dateTime.date() < reference.date();
    return dateTime.time().secsTo(reference.time()) >= 0;
}
