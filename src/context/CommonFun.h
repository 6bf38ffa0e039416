#pragma once

#include "records/EnvironmentType.h"

#include <QObject>
#include <QString>

#include <string>

class QDate;
class QDateTime;
class QFontMetrics;
class QWidget;

/// The library's static functions, by topic. Each topic names the source that defines it.
class CommonFun : public QObject
{
    Q_OBJECT

public:
    explicit CommonFun(QObject* parent = nullptr) : QObject(parent) {}

    // ---- The runtime context (context/ContextAccessors.cpp)

    // ---- SQL literals and chat ids (context/ChatIds.cpp)

    // ---- Times and durations as text (common/TimeText.cpp)
    //
    // A stored time is "yyyy-MM-dd hh:mm:ss", with or without ".zzz"; one that does not read prints as empty texts.
    // `msecs` is the decimal text of milliseconds since 1970. All are shown in local time, as seen from `now` or else
    // from the clock. The words for today and the two days before it are translations in the context "QObject".

    /// Under a message: the day, as a word where there is one, and "hh:mm". The year shows when it is another.
    static QString formatMessageTime(const QString& storedTime);
    static QString formatMessageTime(const QString& storedTime, const QDateTime& now);
    /// Beside a chat: "hh:mm" from today on, and before that only the day.
    static QString formatChatListTime(const QString& storedTime);
    static QString formatChatListTime(const QString& storedTime, const QDateTime& now);
    /// "hh:mm" from today on, and before that as under a message.
    static QString formatSessionTime(const QString& storedTime);
    static QString formatSessionTime(const QString& storedTime, const QDateTime& now);
    /// "hh:mm" today; on other days the day too, with no blank after a word.
    static QString formatMsecsTime(const QString& msecs);
    static QString formatMsecsTime(const QString& msecs, const QDateTime& now);
    /// So many minutes, hours, days or years ago, by the clock's face and the calendar. At least "1分钟前".
    static QString formatRelativeTime(const QString& msecs);
    static QString formatRelativeTime(const QString& msecs, const QDateTime& now);
    static QString formatDbTimeToMinute(const QString& storedTime);
    /// "start-end", the end with its date only on a later day. The end "-1" gives the start alone.
    static QString formatTimeRange(const QString& storedStart, const QString& storedEnd);
    /// "MM:SS", or from an hour on "HH:MM:SS".
    static QString formatSecondsAsClock(qint64 seconds);
    /// In words, without the parts that are 0.
    static QString formatDuration(qint64 seconds);
    /// With `strict`, the same day does not count.
    static bool isDateNotAfter(const QDate& reference, const QDate& date, bool strict);
    /// Compares whole seconds.
    static bool isDateTimeNotAfter(const QDateTime& reference, const QDateTime& dateTime);

    // ---- Sizes and speeds as text (common/SizeText.cpp)

    /// Three significant digits and a unit: "1.5KB". From 999 of a unit on it is 1 of the next.
    static QString formatByteSize(qint64 bytes);
    /// "1.5KB/s"; empty for 0 seconds.
    static QString formatBytesPerSecond(quint32 bytes, quint32 seconds);
    /// Bytes a second, at most 15 MiB. 0 when the start is 0 or no time has passed.
    static qint64 computeTransferSpeed(qint64 startMsecs, qint64 nowMsecs, qint64 bytes);
    /// The same speed as "1.5KB/S".
    static QString formatTransferSpeed(qint64 startMsecs, qint64 nowMsecs, qint64 bytes);

    // ---- Numbers, ids and digests (common/Identifiers.cpp)

    /// Filled to four characters with "0". A minus sign is just a character: -5 gives "00-5".
    static QString padNumber(int number);
    /// ASCII letters and digits.
    static QString randomString(int length);
    /// From 0 to max - 1; 0 unless max is positive.
    static qint64 randomNumber(qint64 max);
    /// Counts from 0, once for the whole process; no two threads get the same number.
    static QString nextSequenceNumber();
    /// "impc" and the next sequence number.
    static QString makeUniqueId();
    /// Both digests are of the UTF-8 bytes, and in upper case.
    static QString md5Hex(const QString& text);
    static QString sha1Hex(const QString& text);
    /// 22 characters of the URL-safe alphabet.
    static QString newUuidBase64();

    // ---- Text (common/Text.cpp)

    /// Mirrors the codes 48 to 127, so a second call undoes the first. This protects nothing.
    static QString scrambleText(const QString& text);
    static bool containsAsciiLetter(const QString& text);
    /// ASCII digits only; true for the empty text.
    static bool isAllDigits(const QString& text);
    /// A search needs four digits, minIdeographs ideographs, or two characters of any other mix.
    static bool isSearchTextLongEnough(const QString& text, int minIdeographs);
    /// Removes "-", ":", "." and "+".
    static QString stripPhoneSeparators(const QString& text);
    /// The same, and then a leading "90" or "9".
    static QString normalizePhoneNumber(const QString& text);
    /// The list and the value are trimmed, the list's items are not. An empty value is in no list.
    static bool listContainsValue(const QString& list, const QString& separator, const QString& value);
    /// Compares only the dotted parts that both have, so "5.4" is not lower than "5.4.1".
    static bool isVersionLower(const QString& a, const QString& b);
    /// For a quoted script string: escapes backslashes, both quotes, line feeds and carriage returns.
    static QString escapeForScript(const QString& text);
    /// The narrow text is GBK. Both end at a NUL and at the first character that they cannot convert.
    static std::wstring toStdWString(const std::string& gbkText);
    static std::string toStdString(const std::wstring& text);

    // ---- Pinyin (common/CChCharacterToPP.cpp)

    /// In upper case: the first letter of each ideograph, and the ASCII letters and digits. The rest is dropped.
    static QString getPinyinInitials(const QString& text);

    // ---- Escaping and line breaks in HTML (common/HtmlEscaping.cpp)

    static QString escapeLessThan(const QString& text);
    /// Escapes "<" and ">", and turns "&quot;" into a quote.
    static QString escapeAngleBrackets(const QString& text);
    /// Undoes "&lt;", "&gt;" and "&quot;", but not "&amp;".
    static QString unescapeHtmlEntities(const QString& text);
    /// The text itself when HTML would show it as it is, blanks aside; otherwise the escaped text.
    static QString escapeIfMarkup(const QString& text);
    static void lineFeedsToBr(QString& text);
    /// Each line becomes a paragraph and a line feed; an empty one holds "<br/>".
    static void wrapLinesInParagraphs(QString& text);

    // ---- Blanks and links (common/Links.cpp)

    /// Each pair of blanks becomes "&nbsp;&nbsp;".
    static void spacesToNbsp(QString& text);
    /// Makes each web address a "web://urllink//" link whose further attributes are `style`, and applies spacesToNbsp.
    /// Tags stay as they are, and the text of a link is not linked again. Without an address nothing changes.
    static void linkifyUrls(QString& text, const QString& style);

    // ---- Message markup (common/MessageHtml.cpp)

    // ---- Message cards (common/MessageCards.cpp)

    // ---- Measuring, eliding and wrapping (common/TextLayout.cpp)
    //
    // An ideograph is two units wide, any other UTF-16 code unit one. No cut or break parts a surrogate pair. A line
    // limit of 0 is none; where a limit cuts the text, "..." takes the place of the last character shown.

    static int getTextUnitCount(const QString& text);
    static int countTextUnits(const QString& text);
    static QString truncateToUnits(const QString& text, int maxUnits);
    /// Appends "..." when it cuts.
    static QString elideToEightUnits(const QString& text);
    /// A line ends once it has reached the width, so it may be one unit wider. A width below 1 gives the text.
    static QString wrapByUnits(const QString& text, int unitsPerLine);
    /// Gives the text itself when its first character is wider than maxWidth pixels.
    static QString wrapToWidth(const QString& text, int maxWidth, const QFontMetrics& metrics, int maxLines);
    /// `lines` takes the limit in and the number of lines out. It cuts on reaching the limit, so a cut text shows one
    /// line fewer.
    static QString wrapToWidthCounted(const QString& text, int maxWidth, const QFontMetrics& metrics, int& lines);
    /// Wraps plain text to the widget's width, dropping its own line feeds, and fixes the widget's height to the lines.
    /// Text that starts with "<p" stays as it is, with a line for each paragraph. Answers whether the height was set:
    /// not for plain text that fits on one line, nor without a widget.
    static bool fitTextToWidget(const QString& text, QWidget* widget, QString& out, int maxLines);

    // ---- Emoticons (common/Emoticons.cpp)

    // ---- Account folders and picture paths (common/AccountFolders.cpp)

    // ---- Avatars and head images (common/Avatars.cpp)

    // ---- File-type icons (common/FileIcons.cpp)

    // ---- Files (common/Files.cpp)

    // ---- Drawing and window placement (common/Drawing.cpp)
};
