#pragma once

#include <QString>

// The eight emoticon sets, each as one line of JSON: {"emoticons":[rows]}. A row has four texts, in no fixed order:
//
//   "shortcut"   what stands for the emoticon in a message; none is the beginning of another
//   "image"      the file name of its picture
//   "showimage"  the file name of its still picture
//   "explain"    its display name; the Unicode set has "shortcode", the hexadecimal code point, instead
//
// A _CN text equals the plain one, and a _TW text has the display names in traditional Chinese. They are built at load,
// so do not read them while initialising a global.

extern const QString EMOTICON_JSON_CLASSIC;
extern const QString EMOTICON_JSON_CLASSIC_CN;
extern const QString EMOTICON_JSON_CLASSIC_TW;

extern const QString EMOTICON_JSON_SMALL;
extern const QString EMOTICON_JSON_SMALL_CN;
extern const QString EMOTICON_JSON_SMALL_TW;

extern const QString EMOTICON_JSON_LZ;
extern const QString EMOTICON_JSON_LZ_CN;
extern const QString EMOTICON_JSON_LZ_TW;

extern const QString EMOTICON_JSON_UNICODE;
extern const QString EMOTICON_JSON_UNICODE_CN;
extern const QString EMOTICON_JSON_UNICODE_TW;

extern const QString EMOTICON_JSON_MASCOT;
extern const QString EMOTICON_JSON_MASCOT_CN;
extern const QString EMOTICON_JSON_MASCOT_TW;

extern const QString EMOTICON_JSON_TQSMILE;
extern const QString EMOTICON_JSON_TQSMILE_CN;
extern const QString EMOTICON_JSON_TQSMILE_TW;

extern const QString EMOTICON_JSON_BUDDY;
extern const QString EMOTICON_JSON_BUDDY_CN;
extern const QString EMOTICON_JSON_BUDDY_TW;

extern const QString EMOTICON_JSON_ROUND;
extern const QString EMOTICON_JSON_ROUND_CN;
extern const QString EMOTICON_JSON_ROUND_TW;
