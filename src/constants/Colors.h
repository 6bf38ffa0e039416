/*
 * Names each shared colour as a "#rrggbb" text that can go into a style sheet or a QColor as it
 * stands. Being inline, each is one object however many files include it, and it is built before
 * the globals that follow the include in the same file, which is why StyleSheets.cpp can read
 * these texts while building its own.
 */
#pragma once

#include <QString>

// The colours that the client's views share. A value keeps the letter case of its name.

inline const QString COLOR_4290f4 = QStringLiteral("#4290f4");
inline const QString COLOR_e6513d = QStringLiteral("#e6513d");
// DEFAULT_FONT_QSS spells out #000000 itself and does not follow a change here.
inline const QString COLOR_000000 = QStringLiteral("#000000");
inline const QString COLOR_2f8038 = QStringLiteral("#2f8038");
// Colours the menu's border, its selected item and the hovered scroll bar, so a change reaches all
// three.
inline const QString COLOR_e0e0e0 = QStringLiteral("#e0e0e0");
inline const QString COLOR_ff6562 = QStringLiteral("#ff6562");
inline const QString COLOR_6ace13 = QStringLiteral("#6ace13");
inline const QString COLOR_7c7c7c = QStringLiteral("#7c7c7c");
inline const QString COLOR_1f5bb3 = QStringLiteral("#1f5bb3");
inline const QString COLOR_f5f8f5 = QStringLiteral("#f5f8f5");
inline const QString COLOR_80b6fe = QStringLiteral("#80b6fe");
inline const QString COLOR_98d19f = QStringLiteral("#98d19f");
inline const QString COLOR_eeeff1 = QStringLiteral("#eeeff1");
inline const QString COLOR_333333 = QStringLiteral("#333333");
// QString compares with case: this differs from "#f8a00d", though QColor reads both as one colour.
inline const QString COLOR_F8A00D = QStringLiteral("#F8A00D");
inline const QString COLOR_f7f7f7 = QStringLiteral("#f7f7f7");
inline const QString COLOR_b0ecc3 = QStringLiteral("#b0ecc3");
inline const QString COLOR_c6deff = QStringLiteral("#c6deff");
inline const QString COLOR_fca498 = QStringLiteral("#fca498");
inline const QString COLOR_ebf0fa = QStringLiteral("#ebf0fa");
inline const QString COLOR_ebfaeb = QStringLiteral("#ebfaeb");
inline const QString COLOR_666666 = QStringLiteral("#666666");
inline const QString COLOR_2b83fd = QStringLiteral("#2b83fd");
inline const QString COLOR_34BB9C = QStringLiteral("#34BB9C");
inline const QString COLOR_3c3d40 = QStringLiteral("#3c3d40");
inline const QString COLOR_1bc4ff = QStringLiteral("#1bc4ff");
inline const QString COLOR_999999 = QStringLiteral("#999999");
inline const QString COLOR_f15c5d = QStringLiteral("#f15c5d");
inline const QString COLOR_ffffff = QStringLiteral("#ffffff");
inline const QString COLOR_ffa354 = QStringLiteral("#ffa354");
inline const QString COLOR_c8c8c8 = QStringLiteral("#c8c8c8");
