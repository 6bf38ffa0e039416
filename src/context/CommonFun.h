#pragma once

#include "records/EnvironmentType.h"

#include <QObject>
#include <QString>

/// The library's static functions, by topic. Each topic names the source that defines it.
class CommonFun : public QObject
{
    Q_OBJECT

public:
    explicit CommonFun(QObject* parent = nullptr) : QObject(parent) {}

    // ---- The runtime context (context/ContextAccessors.cpp)

    // ---- SQL literals and chat ids (context/ChatIds.cpp)

    // ---- Times, durations and sizes as text (common/TimeText.cpp)

    // ---- Text (common/Text.cpp)

    // ---- Message markup (common/MessageHtml.cpp)

    // ---- Message cards (common/MessageCards.cpp)

    // ---- Measuring, eliding and wrapping (common/TextLayout.cpp)

    // ---- Emoticons (common/Emoticons.cpp)

    // ---- Account folders and picture paths (common/AccountFolders.cpp)

    // ---- Avatars and head images (common/Avatars.cpp)

    // ---- File-type icons (common/FileIcons.cpp)

    // ---- Files (common/Files.cpp)

    // ---- Drawing and window placement (common/Drawing.cpp)
};
