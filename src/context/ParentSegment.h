#pragma once

#include <QStringList>

/// Whether a level of the path is "..", so that it could lead out of the folder that it is appended to. "/" and "\"
/// both separate levels.
inline bool hasParentSegment(QString path)
{
    return path.replace('\\', '/').split('/').contains(QStringLiteral(".."));
}
