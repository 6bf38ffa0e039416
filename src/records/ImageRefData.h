#pragma once

#include <QString>

/// A picture that a message's markup refers to.
struct ImageRefData
{
    QString fileId;
    QString sequence; ///< Of the message that holds the picture.
    QString height;
    QString width;
    QString subDir; ///< Below the account's picture folder.
};
