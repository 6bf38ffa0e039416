#pragma once

#include "records/CServiceNumData.h"
#include "records/EnvironmentType.h"
#include "records/FriendData.h"
#include "records/HostRecords.h"
#include "records/ImageRefData.h"
#include "records/MucData.h"
#include "records/SessionData.h"
#include "records/ThemeData.h"

#include <QColor>
#include <QFont>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <string>

class AgentDBOperateThread;
class BasicInfoDBOperateThread;
class CModifyConfigFile;
class DBConnectPool;
class DBMessageOperateThread;
class DuuDBOperateThread;
class GlobalData;
class QDate;
class QDateTime;
class QDir;
class QFontMetrics;
class QRect;
class QSize;
class QWidget;
class QWindow;
class SessionDBOperateThread;
struct MessageData;
struct UserConfig;

/// The library's static functions, by topic. Each topic names the source that defines it.
class CommonFun : public QObject
{
    Q_OBJECT

public:
    explicit CommonFun(QObject* parent = nullptr) : QObject(parent) {}

    /// Always true.
    static bool classFlag() { return true; }

    // ---- The runtime context (context/ContextAccessors.cpp)
    //
    // A function that bears the name of an operation of GlobalData calls it. While there is no context, or it lacks
    // the record in question, actions do nothing and queries answer null, 0, false, PRD or something empty.

    /// The context stays the host's. Null unregisters it. Unregistering or replacing a context first has the workers
    /// carry out the writes queued so far and drop the queued queries, and waits for the stores that run.
    static void setGlobalData(GlobalData* context);
    static GlobalData* getGlobalData();

    static EnvironmentType::eEnvironmentType getEnvironmentType();
    static DBConnectPool* getDBConnectPool();
    static CModifyConfigFile* getModifyConfigFile();

    // The account. While a thread carries out a worker's request, these answer the copies of the paths record and of
    // the current user that were taken when the request's account was opened (BoundAccount).
    static UserConfig* getUserContext();
    static void setUserConfig(UserConfig* config);
    /// Despite its name, the current picture sub-folder: UserConfig::picSubDir.
    static QString getUserDataPath();
    /// The bare account id, without a domain.
    static QString getMyJid();
    static QString getMyDomain();
    static QString getMyUserCode();
    static MyProfileData getMyProfile();
    static void setMyProfile(const MyProfileData& profile);

    // The other fields of CurrentUserInfo
    static QString getUserText1();
    static QString getUserText2();
    static bool getUserFlag1();
    static bool getUserFlag2();
    static bool getUserFlag3();
    static bool getUserFlag4();
    static bool getUserFlag5();
    static bool getUserFlag6();
    static bool getUserFlag7();
    static bool getUserFlag8();
    static bool getUserFlag9();
    static bool getUserFlag10();
    static bool getUserFlag11();
    static void setUserText1(const QString& text);
    static void setUserFlag9(bool flag);
    static void setUserFlag10(bool flag);

    // Emoji: the text of a code point, and the code point of a shortcut
    static bool hasIntKeyName(int codePoint);
    static QString getIntKeyName(int codePoint);
    static bool hasEmojiShortcut(const QString& shortcut);
    static int getEmojiCodePoint(const QString& shortcut);

    // ---- The context's workers and pool (defined in db/)

    static BasicInfoDBOperateThread* getBasicInfoDBOperateThread();
    static DBMessageOperateThread* getDBMessageOperateThread();
    static DuuDBOperateThread* getDuuDBOperateThread();
    static SessionDBOperateThread* getSessionDBOperateThread();
    static AgentDBOperateThread* getAgentDBOperateThread();
    static void releaseDBConnectPool();

    // ---- The context's maps of records (context/RecordMapAccessors.cpp)

    static QMap<QString, FriendData> getFriendMap1();
    static QMap<QString, FriendData> getFriendMap2();
    static QMap<QString, FriendData> getFriendMap3();
    static void setFriendMap1(const QMap<QString, FriendData>& map);
    static void setFriendMap3(const QMap<QString, FriendData>& map);
    static QMap<QString, FriendData> getFriendsByIds(const QStringList& ids);
    static void putFriend(const QString& id, const FriendData& contact);
    static void updateFriend(const QString& id, const FriendData& contact);
    static void putFriendInMap2(const QString& id, const FriendData& contact);
    static void updateFriendInMap2(const QString& id, const FriendData& contact);
    static void removeFriend(const QString& id);

    static QMap<QString, MucData> getRoomMap();
    static QMap<QString, MucData> getRoomsByIds(const QStringList& ids);
    static void mergeRooms(const QMap<QString, MucData>& rooms);
    static void markRoomGone(const QString& id);

    static QMap<QString, CServiceNumData> getServiceAccountMap();
    static QMap<QString, CServiceNumData> getServiceAccountsByIds(const QStringList& ids);
    static void mergeServiceAccounts(const QMap<QString, CServiceNumData>& accounts);
    static void removeServiceAccount(const QString& id);

    static QMap<QString, SessionSettingData> getSessionSettings();
    static void setSessionSettings(const QMap<QString, SessionSettingData>& map);

    static ColorEntry getColorEntry(const QString& key);
    static QMap<QString, ColorEntry> getColorEntriesByKeys(const QStringList& keys);
    static void setColorEntryMap(const QMap<QString, ColorEntry>& map);
    static void clearColorEntryMap();

    // ---- The context's slots for the host (context/HostSlotAccessors.cpp)

    // Without a context, a preset answers its initial value.
    static qint64 getPresetA();
    static void setPresetA(qint64 value);
    static qint64 getPresetB();
    static void setPresetB(qint64 value);
    static qint64 getPresetC();
    static void setPresetC(qint64 value);
    static qint64 getPresetD();
    static void setPresetD(qint64 value);
    static qint64 getPresetE();
    static void setPresetE(qint64 value);
    static qint64 getPresetF();
    static void setPresetF(qint64 value);

    static bool getHostFlag1();
    static void setHostFlag1(bool flag);
    static bool getHostFlag2();
    static void setHostFlag2(bool flag);
    static bool getHostFlag3();
    static void setHostFlag3(bool flag);
    static int getHostValue1();
    static void setHostValue1(int value);
    static QList<FourStrings> getFourStringsList();
    static void setFourStringsList(const QList<FourStrings>& list);
    static QList<SixStringsAndInt> getSixStringsAndIntList();
    static void setSixStringsAndIntList(const QList<SixStringsAndInt>& list);
    static QList<SevenStrings> getSevenStringsList();
    static QList<ThemeData> getThemeList();
    static QObject* getReservedPool();
    static void releaseReservedPool();
    static QStringList getTextList();
    static void appendText(const QString& text);
    static void setTextSetMember(const QString& text, bool add);
    static bool containsTextSetMember(const QString& text);
    static void setTaggedTextMap(const QMap<QString, QString>& map);
    static void putTaggedText(const QString& key, const QString& text);
    static QString getTaggedText(const QString& key);

    // ---- The server's switches and limits (context/ServerSwitches.cpp)

    static void setFunctionSwitches(const QMap<QString, QString>& switches);
    /// False without a context, though true with one until the switches are set.
    static bool isFunctionEnabled(int type);
    static QString functionValue(int type);
    static QString functionSizeLimit(int kind);
    static bool getServerFlag1();
    static void setServerFlag1(bool flag);
    static bool getServerFlag2();
    static void setServerFlag2(bool flag);
    static qint64 getServerLimit1();
    static void setServerLimit1(qint64 value);
    static void setDefaultRoomMaxUsers(qint64 value);
    /// The room's own limit, or else the server's default, or else 1500.
    static int getRoomMaxUsers(const QString& roomId);

    // ---- The theme (context/Theme.cpp)

    /// Installs the built-in green theme when the context has none. Empty without a context.
    static ThemeData currentTheme();
    /// Replaces the context's theme, but only when it has one.
    static void updateTheme(const ThemeData& theme);
    /// "#34BB9C" gives "52,187,156".
    static QString hexToRgbText(const QString& text);

    // ---- The installation's folders, versions and language (context/Installation.cpp)

    static QString getDocumentsFolder();
    /// Qt's writable location for application data, as an absolute path.
    static QString getAppDataFolder();
    /// The current environment's root of the account folders, in Documents. This and the next three make nothing.
    static QString getEnvFilesFolder();
    /// The current environment's home of the files that all accounts share, in Documents.
    static QString getEnvDataFolder();
    static QString getNewIMInfoIniPath();
    static QString getVersionIniPath();

    static QString getClientVersion();
    /// The title in "Version.ini", or else the translation of "quenloShowName".
    static QString getProductShowName();
    /// Writes to "Version.ini" and to the system's own store, at once, through the settings writer's road (with or
    /// without a writer), so that it takes its turn with every other save of the files. A refusal is logged.
    static void setInstalledVersion(const QString& version);
    /// The language chosen in "newIMInfo.ini", or else that for the system's locale.
    static QString getUiLanguage();
    /// For QLocale's numbers: "zh_TW" for Chinese in Hong Kong or Taiwan, and "zh_CN" for everything else.
    static QString languageForLocale(int language, int country);

    /// The folder of an emoticon that the user designed, ending in "/". This and the next three make the folder that
    /// they name, unless the name has a ".." level.
    static QString getDesignEmotionFolder(const QString& name);
    static QString getDesignEmotionBackgroundPath(const QString& name, const QString& fileName);
    static QString getDesignEmotionCoverPath(const QString& name, const QString& fileName);
    static QString getDesignEmotionDiagramPath(const QString& name, const QString& fileName);

    // ---- The host's XML resources (context/XmlResources.cpp)
    //
    // A file that cannot be read or parsed gives an empty list.

    /// The "Name" of every grandchild of the root of "Resources/BaseConfig/ProvinceWeath.xml".
    static QStringList getProvinceNames();
    /// Reads the nodes inside the root's first child as maps from name to text: the first four make one map, and the
    /// children of each further node another. Empty when there are fewer than four.
    static QList<QMap<QString, QString>> readXmlRecordList(const QString& path);

    // ---- Settings files (context/ConfigFiles.cpp)

    // Requests to CModifyConfigFile, which explains them. They are dropped while there is no writer.
    static void changeConfigValue(const QString& file, const QString& key, const QVariant& value, int format);
    static void changeConfigValues(const QString& file, const QMap<QString, QVariant>& values, int format);
    static void removeConfigKey(const QString& file, const QString& key, int format);
    /// Returns once the values are in the file, waiting up to 5 seconds for another writer's lock, or once an ERROR
    /// line has told why not.
    static void changeConfigValuesNow(const QString& file, const QMap<QString, QVariant>& values, int format);
    /// Takes the writer out of the context, waits for its queued writes, and deletes it. Without an application object
    /// (none made, or already gone) it drops what is queued rather than wait. The changes held for another writer's
    /// lock are saved if it frees within 5 seconds, else told in one ERROR line. No other thread may be asking for a
    /// write meanwhile.
    static void releaseConfigWriter();

    // These read an INI file at once, without waiting for queued writes.
    static QVariant readConfigValue(const QString& file, const QString& key, const QVariant& defaultValue);
    static bool containsConfigKey(const QString& file, const QString& key);

    /// Has the writer copy every group of an old INI file to a new one, with room ids in their short form. Keys outside
    /// any group stay behind.
    static void migrateConfigFile(const QString& oldFile, const QString& newFile);

    // ---- The machine and its windows (context/Machine.cpp)

    static bool isWindowsServer();
    /// Also true on a system other than Windows.
    static bool isVistaOrLater();
    /// Like "Windows 7 64bit". Any other system is an "Unknown Windows".
    static QString getWindowsVersionName();

    /// The first IPv4 address on a local network; empty when there is none.
    static QString getLocalIpAddress();
    /// The hardware address of the first interface that has one, the loopback aside; empty when there is none.
    static QString getMachineMacAddress();
    /// The context's address, which is the machine's unless the host has chosen one. Empty without a context.
    static QString getMacAddress();

    /// The first top-level window of the process that is visible and has no owner, or null. For the GUI thread.
    static QWindow* findProcessMainWindow(qint64 processId);
    static bool isUnownedVisibleWindow(const QWindow* window);

    // ---- SQL literals and chat ids (context/ChatIds.cpp)

    /// An SQL string literal; '' for a null text too.
    static QString sqlQuote(const QString& text);
    /// Escapes nothing, and leaves an empty text without quotes.
    static QString doubleQuote(const QString& text);

    /// Appends "@" and the user's domain, or "@c." and the domain to a room's id. An id with an "@" stays as it is.
    static QString toFullJid(const QString& id);
    /// What stands before the first "@".
    static QString getJidUserPart(const QString& jid);

    /// Every id that starts with "of" or "room" is a room's.
    static bool isRoomId(const QString& id);
    static bool isGroupChatId(const QString& id) { return isRoomId(id); }
    /// Starts with "vroom", in any case.
    static bool isVirtualRoomId(const QString& id);
    /// Starts with "IMROBOT", in any case.
    static bool isRobotId(const QString& id);
    /// Starts with "KFCNL".
    static bool isCustomerServiceJid(const QString& id);
    static bool isCustomerServiceJidPrefix(const QString& id) { return isCustomerServiceJid(id); }
    /// No room, and one of its two ids is that of customer service.
    static bool isCustomerServiceSessionId(const QString& sessionId);
    /// The same, and the customer is not the signed-in user.
    static bool isCustomerServiceSessionWithOther(const QString& sessionId);
    static bool isGroupCompanyCode(const QString& code);

    /// The two ids joined with "_", the lesser first.
    static QString makeSessionId(const QString& a, const QString& b);
    static QString makeSessionIdWithMe(const QString& peerId);
    /// A room's bare id, or else the session of the signed-in user with that account.
    static QString makeSessionIdForJid(const QString& jid);
    /// A room's id as it is. Otherwise the first id, or the second when the first is the user's; empty unless there are
    /// exactly two.
    static QString getPeerIdFromSessionId(const QString& sessionId);
    // The two sides of a chat with customer service; empty for any other session.
    static QString getCustomerIdFromSessionId(const QString& sessionId);
    static QString getServiceIdFromSessionId(const QString& sessionId);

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
    /// Searches the list of names as one text, so a fragment of a name counts too, and so does the empty name.
    static bool isMascotAvatarName(const QString& name);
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

    // ---- HTML as plain text (common/PlainText.cpp)

    /// Keeps runs of blanks and opens no linked file. Of HTML with over a thousand tags, or with cells that span
    /// others, only the text, the paragraphs, the line breaks and the places of pictures count.
    static void htmlToPlainText(QString& text);

    // ---- Message markup (common/MessageHtml.cpp)

    /// Prepares a message for the chat view: keeps its runs of blanks visible and links its addresses in the theme's
    /// colour. Rich text is cut down to its paragraphs. Plain text is not escaped here.
    static QString applyThemeToHtml(QString html, bool isPlainText);
    /// Turns each "metion://urllink//" link into its name, in the account's chat colour. Empty without an account.
    static QString colorMentions(const QString& html);
    /// The local paths of the pictures in the body that have src, type and style, without those that stand in for a
    /// failed download. A "../" path is taken from the account's base folder.
    static QStringList collectImagePaths(const QString& html, bool includeEmoticons);
    /// The pictures in the body that have src, name and fileid, by name; a name without a "." gets ".jpg". A tag
    /// without a sequence takes that of the chat's stored message with its msgid (db/customer_service/ImageRefs.cpp).
    static QMap<QString, ImageRefData> collectImageRefs(const QString& html, const QString& chatId);

    // ---- Message cards (common/MessageCards.cpp)
    //
    // Fragments for the chat page, which has their classes and scripts. The arguments `text`, `first` and `second` are
    // HTML and go in as they are, so the caller escapes what other people wrote; every other value is escaped here.

    static QString makeCardButton(const QString& label, const QString& id, const QString& msgId);
    static QString makeCardFile(const QString& id, const QString& fileName, const QString& fileSize,
                                const QString& docId, int iconSize);
    static QString makeCardImage(const QString& fileId, const QString& imagePath);
    /// Text beside a picture: on the left if that has a file id, else on the right, else none. A size of 1 means large
    /// on the left but small on the right. Either picture is named after imagePath.
    static QString makeCardMixed(const QString& text, const QString& leftFileId, const QString& imagePath, int leftSize,
                                 const QString& rightFileId, const QString& rightSource, int rightSize);
    /// The colour is a title's background, or else the text's own; an invalid one counts as empty. A title's tag ends
    /// in a stray semicolon and quote.
    static QString makeCardTitle(const QString& text, bool isTitle, const QString& color, bool bold);
    static QString makeCardLine(const QString& first, const QString& second);
    static QString makeUnsupportedCard();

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

    // ---- Emoticons, forwarded to EmoCommon (common/Emoticons.cpp)

    static QString getEmotionName(const QString& code);
    static QString getEmotionCode(const QString& imageFile);
    static QString textToHtmlSized(const QString& text, bool useSize, qint64 size);
    static QString imageTagsToCodes(const QString& html);
    static QString htmlToText(const QString& text);

    // ---- Emoji (common/Emoji.cpp)

    /// Turns each "/:ej1f600:" that the context knows into its character; an unknown shortcut stays text.
    static void decodeEmojiShortcuts(QString& text);
    /// Replaces the emoji in messageText by the context's texts for them, in messages of the types 1, 2, 4 and 36.
    /// Answers whether there was one.
    static bool replaceEmojiCodePoints(MessageData& message);
    /// For a code point from U+10000 on.
    static void toSurrogatePair(int codePoint, quint16& high, quint16& low);

    // ---- Account folders and picture paths (common/AccountFolders.cpp)

    // Absolute, ending in "/"; "" without an account. A sub-folder with a ".." segment counts as none.

    /// Makes the folder when a sub-folder is given. The other four never touch the disk.
    static QString getPicRecPath(const QString& subFolder = {});
    static QString getDingMsgPicPath(const QString& subFolder = {});
    static QString getDuuMsgPicPath(const QString& subFolder = {});
    static QString getDynamicPicPath(const QString& subFolder = {});
    static QString getFavoritePicPath(const QString& subFolder = {});

    // The same as seen from any account's folder: "../<account id>/picRec/<sub-folder>/".

    static QString getPicRecRelativePath(const QString& subFolder = {});
    static QString getDingMsgPicRelativePath(const QString& subFolder = {});
    static QString getDuuMsgPicRelativePath(const QString& subFolder = {});
    static QString getDynamicPicRelativePath(const QString& subFolder = {});
    static QString getFavoritePicRelativePath(const QString& subFolder = {});

    /// Makes the chat-picture folder of the account's picSubDir, and empties picSubDir when it cannot.
    static void makePicRecFolder();

    // ---- Avatars and head images (common/Avatars.cpp)

    // A name without "." is a ".jpg". An empty name, one with a ".." segment and one that needs a missing account give
    // kDefaultHeadImage.

    /// "hf" and "hs" are prefixes of the file name.
    enum HeadImageKind { PlainHeadImage = 0, HfHeadImage = 1, HsHeadImage = 2 };

    /// The picture to load for a head-image name: the default for "01.jpg" to "20.jpg" ("07" too, as "07.jpg"), the
    /// installation's for a mascot, else the account's ("1" is the account's "1.jpg").
    static QString getAvatarPath(const QString& name);
    /// The account's file of a HeadImageKind; "" for another kind. A plain one is the installation's if that has the
    /// name. The key must not be empty and is not otherwise used.
    static QString getHeadImageFile(const QString& name, int kind, const QString& key);
    /// Stores the picture, stretched to `size`, under the id's part before "@", then deletes that user's other JPEG and
    /// PNG files. Answers the path; after a failure "", with nothing deleted.
    static QString saveHeadImage(const QString& id, const QPixmap& picture, const QSize& size, const QString& suffix);
    /// "" for data of a known ImageKind that comes with a name; else kDefaultHeadImage, to be shown in its place.
    static QString checkHeadImageData(const QByteArray& data, const QString& name);

    // ---- Image files (common/ImageFiles.cpp)

    enum ImageKind { NoImage = 0, BmpImage = 1, JpegImage = 2, GifImage = 3, PngImage = 4 };
    static constexpr int kImageSignatureSize = 4;

    static QStringList getSupportedImageSuffixes();
    /// A file dialog's filter, with the format first that occurs in the name; "" when none does.
    static QString getImageFileFilter(const QString& name);
    /// The ImageKind; NoImage for fewer than kImageSignatureSize bytes. Only FF D8 FF E0 counts as JPEG.
    static int detectImageKind(const QByteArray& firstBytes);
    /// The suffix of a file that loads; else the one that its first bytes call for, or its own if they call for none.
    static QString getImageFormat(const QString& path);
    /// Copies an image that does not load to the suffix that its first bytes call for, unless that file exists. Answers
    /// the path to use: `fallback` for an empty or unreadable file, `path` when it has no "." or cannot be copied.
    static QString fixImageFileSuffix(const QString& path, const QString& fallback, bool removeOld);
    /// The same in place, with kDefaultHeadImage as the fallback, the old file removed and the suffix's case ignored.
    /// True when the file has a new name.
    static bool fixHeadImageSuffix(QString& path);

    // ---- File-type icons (common/FileIcons.cpp)

    // The relative path of a built-in icon, by the name's suffix. The type "htmlpkg" is a web page whatever its name.

    static QString getMucDocIcon(const QString& fileName, const QString& type = {});
    /// A name without a suffix is a folder here and in getWdFileIcon.
    static QString getFileIcon(const QString& fileName, const QString& type = {});
    static QString getWdFileIcon(const QString& fileName, const QString& type = {});

    // The system's icons, on the GUI thread. The first three keep a PNG for each suffix in the application's data
    // folder, and need no existing file.

    /// 32 pixels square; the installation's "unknown.png" when the system has no icon.
    static QPixmap getFileTypeIconPixmap(const QString& path);
    /// The absolute path of a PNG; that of "unknown.png" when there is no icon or it cannot be saved.
    static QString getFileTypeIconFile(const QString& path, int size = 32);
    /// 48 or 16 pixels square; null when the system has no icon.
    static QPixmap getCloudFileIcon(const QString& fileName, bool large, bool isFolder);
    /// The same for an existing file or folder, asked anew each time.
    static QPixmap getShellFileIcon(const QString& path, bool large);

    // ---- Files (common/Files.cpp)

    /// Replaces each of \ / : * ? " < > | by "_".
    static QString replaceInvalidFileNameChars(const QString& name);
    /// Whether the name is free of those characters. `invalidCharacters` always receives them, joined with ",".
    static bool isValidFileName(const QString& name, QString& invalidCharacters);
    static QString getFileName(const QString& path);
    /// In upper-case hexadecimal; "" for a file that cannot be read. The same holds for getFileSha1.
    static QString getFileMd5(const QString& path);
    static QString getFileSha1(const QString& path);
    /// The number of bytes; "0" for a missing file.
    static QString getFileSizeText(const QString& path);
    /// In Qt::TextDate format; "" for a missing file.
    static QString getFileModifiedTime(const QString& path);
    /// Reads GBK, or what a byte-order mark says. If any file cannot be opened, the answer is one empty text.
    static QStringList readTextFiles(const QStringList& paths);
    /// The free bytes on the volume of the folder that holds `path`; 0 when that is unknown.
    static qint64 getDiskFreeSpace(const QString& path);
    /// Copies what `from` lists, and in deeper folders all but hidden files. False, with nothing made, when `from` is
    /// not a folder that exists. The parent of `to` must exist. Stops at
    /// the first failure, such as an existing file without `overwrite`; refuses a target that is, or is in, the source.
    /// An overwritten file is replaced only by a whole copy: one that fails, as on a full disk, leaves the old file.
    static bool copyDirectory(const QDir& from, const QDir& to, bool overwrite);

    // ---- Opening things on the desktop, from the GUI thread (common/Desktop.cpp)

    enum OpenFileResult { FileMissing = 0, FileNotOpened = 1, FileOpened = 2 };

    /// Shows the file's folder, even when the file is gone. False when the folder is gone too, or the desktop fails.
    static bool showFileInExplorer(const QString& path);
    /// Opens a readable file with its program, and logs the shell's result code.
    static bool openFile(const QString& path);
    /// Opens a file or a folder and answers an OpenFileResult.
    static int openFileUrl(const QString& path);
    /// "file:///" and the path, in which only "%", "#" and "?" are escaped, since they would end or change the path
    /// of the URL. A blank stays a blank, and a leading "/" makes a fourth slash.
    static QString toFileUrl(const QString& path);
    /// Starts a mail; without a mail program, opens the OA site.
    static void openMailTo(const QStringList& addresses);

    // ---- Shaped pictures, on the GUI thread (common/Drawing.cpp)

    // An empty size, one that cannot be doubled within an int, or a picture that does not load, gives a null pixmap.
    // A file of more than 4096 x 4096 pixels is decoded at about the size that the result needs, so that the memory
    // follows the result; its pixels may then differ from a whole decode's by the scaling's rounding.

    /// The picture stretched to a square and cut to a circle.
    static QPixmap roundPixmap(const QPixmap& picture, int size);
    static QPixmap roundPixmap(const QString& path, int size);
    /// Reads the file anew, past Qt's pixmap cache.
    static QPixmap roundPixmapFromImage(const QString& path, int size);
    static QPixmap roundedPixmap(const QPixmap& picture, const QSize& size, int radius);
    static QPixmap roundedPixmap(const QString& path, const QSize& size, int radius);
    /// The centre of a picture. It is scaled down only when both sides are too long, and never enlarged.
    static QPixmap thumbnailPixmap(const QString& path, const QSize& size);
    /// The centre of a picture, cut to the dark part of the installation's topic mask.
    static QPixmap topicMaskPixmap(const QString& path, int size);
    /// Stretches columns and rows 10 to 18 of the source; the rest keeps its size.
    static QPixmap stretchNinePatch(const QSize& size, const QPixmap& source);
    /// The path of icon 0 to 3; any other number counts as 0.
    static QString sessionGroupIcon(qint64 number);

    // ---- Fonts and glyphs, on the GUI thread (common/Fonts.cpp)

    /// The context's icon font, else the installation's, which is loaded once.
    static QFont iconFont();
    /// A glyph of the icon font, centred on a transparent picture. `pixelSize` is scaled by DpiScale; `size` is not.
    static QPixmap renderIconGlyph(const QString& glyph, const QColor& color, const QSize& size, int pixelSize);
    /// The icon font's character for a presence status.
    static QString statusGlyph(int status, int variant);
    /// Scales the point size by DpiScale. A font that is sized in pixels stays.
    static void scaleWidgetFont(QWidget* widget);

    // ---- Backgrounds, on the GUI thread (common/Backgrounds.cpp)

    /// The current theme's window background, as large as the screen under the cursor.
    static QPixmap themeBackgroundPixmap();
    /// The path of a chat background as large as that screen, drawn unless an intact one is cached; "" when it cannot
    /// be saved. The texts are not drawn: when both are given, the file merely has another name.
    static QString chatBackgroundImage(const QString& first, const QString& second, bool agent);
    /// Writes a PNG with "second(first)" and the product's name in slanted rows; false when it cannot be saved. The
    /// file that was written last is kept while it is intact, whatever the texts.
    static bool createWatermarkImage(const QString& path, const QString& first, const QString& second);

    // ---- Window placement, on the GUI thread (common/WindowPlacement.cpp)

    /// The nearest position at which 10 pixels of a window of that size stay on the primary screen.
    static QPoint keepOnScreen(const QPoint& position, const QRect& window);
    /// Ignores anything but a widget. One that is too large starts at the screen's edge.
    static void centerOnCursorScreen(QObject* object);
    /// The outermost parent, even beyond a dialog's own window.
    static QWidget* topLevelWidget(QWidget* widget);
    /// Returns at once. The event loop looks for the window for some ten seconds, and centres it on the screen under
    /// the cursor 400 ms after it has appeared.
    static void centerWindowByTitleLater(const QString& title);
    /// The same for a process's main window, without the 400 ms.
    static void centerProcessWindowLater(qint64 processId);
};
