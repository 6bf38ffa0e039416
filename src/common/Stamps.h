#pragma once

// The two forms in which a time is stored. They are converted as text, without a time zone or a locale, so an hour
// that the local clock skips is as good as any other.

#include <QString>

/// "yyyy-MM-dd hh:mm:ss.zzz" for a valid "yyyy-MM-dd hh:mm:ss"; a null text for anything else.
QString stampWithMsecs(const QString& stamp);

/// "yyyy-MM-dd hh:mm:ss" for a valid "yyyy-MM-dd hh:mm:ss.zzz"; a null text for anything else.
QString stampWithoutMsecs(const QString& stamp);
