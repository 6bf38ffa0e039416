/*
 * Writes the emoticon sets as JSON from the tables of rows. toJson fills a layout once for each
 * row and joins the results; the layout settles the order of the members, and a pointer to a
 * member of Row settles which text becomes the name. The globals are built from top to bottom, so
 * a plain text must stand above the copy made of it.
 */
#include "constants/EmoticonTables.h"

#include "constants/EmoticonRows.h"

#include <QStringList>

using namespace emoticons;

namespace {

// A row in each of the three member orders: %1 is the shortcut, %2 the image, %3 the still image and %4 the name. The
// JSON writer would sort the members.
constexpr char kNameFirst[] = R"({"explain":"%4","image":"%2","shortcut":"%1","showimage":"%3"})";
constexpr char kNameLast[] = R"({"showimage":"%3","image":"%2","shortcut":"%1","explain":"%4"})";
// Here %4 is labelled "shortcode", so the table written with it carries the code point in
// Row::name.
constexpr char kWithCode[] = R"({"showimage":"%3","image":"%2","shortcode":"%4","shortcut":"%1"})";

// The row's texts go in without JSON escaping, so none may hold a bare quote or backslash.
template <size_t Count>
QString toJson(const Row (&rows)[Count], const QString& layout, const char* Row::*name = &Row::name)
{
    QStringList objects;
    for (const Row& row : rows) {
        const QString image = row.image;
        // Cuts at the last dot only: "a.b.gif" gives "a.b.png". Without a dot the index is -1, for
        // which left() returns the whole name, so "a" gives "a.png".
        const QString stillImage = image.left(image.lastIndexOf('.')) + ".png";
        // One call with four texts fills the markers in a single pass; in a chain of arg() calls,
        // a "%2" inside a shortcut would be replaced too.
        objects.append(layout.arg(row.shortcut, image, stillImage, row.*name));
    }
    return R"({"emoticons":[)" + objects.join(',') + "]}";
}

} // namespace

const QString EMOTICON_JSON_CLASSIC = toJson(kClassic, kNameFirst);
const QString EMOTICON_JSON_CLASSIC_CN = EMOTICON_JSON_CLASSIC;
const QString EMOTICON_JSON_CLASSIC_TW = toJson(kClassic, kNameFirst, &Row::traditionalName);

const QString EMOTICON_JSON_SMALL = toJson(kSmall, kNameLast);
const QString EMOTICON_JSON_SMALL_CN = EMOTICON_JSON_SMALL;
const QString EMOTICON_JSON_SMALL_TW = toJson(kSmall, kNameLast, &Row::traditionalName);

const QString EMOTICON_JSON_LZ = toJson(kLz, kNameFirst);
const QString EMOTICON_JSON_LZ_CN = EMOTICON_JSON_LZ;
const QString EMOTICON_JSON_LZ_TW = toJson(kLz, kNameFirst, &Row::traditionalName);

const QString EMOTICON_JSON_UNICODE = toJson(kUnicode, kWithCode);
const QString EMOTICON_JSON_UNICODE_CN = EMOTICON_JSON_UNICODE;
const QString EMOTICON_JSON_UNICODE_TW = EMOTICON_JSON_UNICODE;

const QString EMOTICON_JSON_MASCOT = toJson(kMascot, kNameFirst);
const QString EMOTICON_JSON_MASCOT_CN = EMOTICON_JSON_MASCOT;
const QString EMOTICON_JSON_MASCOT_TW = toJson(kMascot, kNameFirst, &Row::traditionalName);

const QString EMOTICON_JSON_TQSMILE = toJson(kTq, kNameFirst);
const QString EMOTICON_JSON_TQSMILE_CN = EMOTICON_JSON_TQSMILE;
const QString EMOTICON_JSON_TQSMILE_TW = toJson(kTq, kNameFirst, &Row::traditionalName);

const QString EMOTICON_JSON_BUDDY = toJson(kBuddy, kNameLast);
const QString EMOTICON_JSON_BUDDY_CN = EMOTICON_JSON_BUDDY;
const QString EMOTICON_JSON_BUDDY_TW = toJson(kBuddy, kNameLast, &Row::traditionalName);

const QString EMOTICON_JSON_ROUND = toJson(kRound, kNameLast);
const QString EMOTICON_JSON_ROUND_CN = EMOTICON_JSON_ROUND;
const QString EMOTICON_JSON_ROUND_TW = toJson(kRound, kNameLast, &Row::traditionalName);
