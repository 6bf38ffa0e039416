#pragma once

#include <QSqlDatabase>

#include <optional>

/// What a version reads as before one is stored.
inline constexpr char kNoVersion[] = "-1";

/// The place in basicInfo.db where the version of a list is kept.
struct VersionColumn
{
    const char* table;
    const char* column;
    const char* keyColumn = nullptr; ///< Null for a table of one row, which ignores the key.

    /// Updates the key's row, whatever it holds, or inserts it. Opens no transaction, so it can be a step of one.
    bool save(const QSqlDatabase& db, const QString& key, const QString& version) const;
    /// Nothing when the key has no row.
    std::optional<QString> read(const QString& key = {}) const;
};
