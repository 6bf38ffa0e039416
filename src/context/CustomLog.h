#pragma once

#include <QString>

// Log texts made from the host's files in "Resources/CustomLog/", below the working folder. They are UTF-8, and one
// that cannot be read counts as empty.

/// "LogTemplate.txt", read on every call.
QString readCustomLogTemplate();
/// "LogHeader.txt", read on every call.
QString readCustomLogHeader();

/// The template, as the first call found it, with the values in place of %1 to %9. In the eighth, double quotes are
/// doubled and a line feed becomes backslash-n.
QString fillCustomLogTemplate(const QString& value1, const QString& value2, const QString& value3,
                              const QString& value4, const QString& value5, const QString& value6,
                              const QString& value7, const QString& value8, const QString& value9);

/// The number between the first "-" and a closing double quote, either of which may be missing. 1 when it is no number.
quint64 parseNumberAfterDash(const QString& text);
