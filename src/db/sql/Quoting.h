#pragma once

// The few things that cannot be bound, and the patterns of LIKE.

#include <QStringList>

namespace sql {

/// A table's or an index's name as it stands in a statement: bare when it holds only ASCII letters, digits, "_", "$"
/// and non-ASCII characters, otherwise in double quotes with those inside it doubled.
QString identifier(const QString& name);

/// Undoes identifier(): the name as sqlite_master has it.
QString unquoted(const QString& identifier);

/// "('a', 'b')" for use after IN. It holds literals, since a list may be longer than the limit on bound values.
QString list(const QStringList& texts);

/// The LIKE pattern that finds the text anywhere; "%" and "_" in the text stay wildcards.
QString containing(const QString& text);

/// The same for a statement with ESCAPE: the given wildcards, and the escape character itself, match only themselves.
QString containing(const QString& text, QChar escape, const QString& wildcards = QStringLiteral("%_"));

} // namespace sql
