#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Records that the library keeps or offers for the host, which alone gives their fields a meaning.

/// An entry of the context's map of named colours.
struct ColorEntry
{
    QString name;
    int number1 = 0;
    int number2 = 0;
    int number3 = 0;
    int number4 = 0;
    QString text;
    bool flag1 = true;
    int number5 = 0;
    QStringList list;
    bool flag2 = false;
};

// Entries of the context's lists and maps.

struct FourStrings
{
    QString text1;
    QString text2;
    QString text3;
    QString text4;
};

struct SevenStrings
{
    QString text1;
    QString text2;
    QString text3;
    QString text4;
    QString text5;
    QString text6;
    QString text7;
};

struct IntAndSixStrings
{
    int number = 0;
    QString text1;
    QString text2;
    QString text3;
    QString text4;
    QString text5;
    QString text6;
};

struct SixStringsAndInt
{
    QString text1;
    QString text2;
    QString text3;
    QString text4;
    QString text5;
    int number = 0;
    QString text6;
};

/// A tree node whose children stay sorted by their order numbers.
struct OrderedTreeNode
{
    QString text1;
    QString text2;
    QString text3;
    QString text4;
    QString text5;
    int number = 0;
    QList<OrderedTreeNode> children;
    QMap<int, OrderedTreeNode> childrenByOrder;
    int order = 0;
    QString text6;

    /// Replaces a child with the same order number.
    void addChild(const OrderedTreeNode& child);
};

/// A contact's presence, as two show values.
struct PresenceData
{
    enum ePcShowType : int { ShowNone, ShowType1, ShowType2 };

    int firstShowType = ShowNone;
    int secondShowType = ShowNone;

    /// The first value, or the second when the first is 0. Anything but 1 and 2 counts as 0.
    int effectiveShowType() const;
};
