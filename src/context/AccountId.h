#pragma once

#include <QString>

/// Whether an account id can name its own folder directly below the base folder: not empty, neither "." nor "..", and
/// without "/" or "\". The settings and the databases of any other id are neither read nor written, since its folder
/// would be the base folder, one above it, or another account's.
inline bool isValidAccountId(const QString& accountId)
{
    return !accountId.isEmpty() && accountId != "." && accountId != ".." && !accountId.contains('/') &&
           !accountId.contains('\\');
}
