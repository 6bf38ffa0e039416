#pragma once

#include <QObject>
#include <QString>

/// Turns the emoticon codes of a message into pictures, and back. Reads the maps that the host has put into the
/// runtime context; without a context they count as empty. Of two codes at one position the longer is taken.
class EmoCommon : public QObject
{
    Q_OBJECT

public:
    explicit EmoCommon(QObject* parent = nullptr) : QObject(parent) {}

    /// The image file of a code; empty for an unknown one.
    static QString getEmotionName(const QString& code);
    /// The least code that has this image file; empty when none has.
    static QString getEmotionCode(const QString& imageFile);
    static bool containsEmotionCode(const QString& text);

    /// Makes each code an image tag, or completes the tag where the code follows `<img src="`. A code anywhere else in
    /// a tag stays as it is. The image is `size` pixels wide with useSize, unless that is 0; otherwise its folder
    /// decides, and a size of 24 asks for the small form of the standard sets.
    static QString textToHtmlSized(const QString& text, bool useSize, qint64 size);

    /// One step of the same: moves the rest, up to the end of its first code, to the HTML and sets the index to the
    /// code's place in the map. With no code left it appends the rest, without emptying it, and sets the index to -1.
    static void replaceEmotionCodes(QString& rest, int& index, QString& html, bool useSize, qint64 size);

    /// Turns the editor's `<img src="code"/>` back into the code. After the first code that stands in no such tag, only
    /// the codes met so far are still turned back.
    static QString imageTagsToCodes(const QString& html);

    /// Replaces each key of the emoticon text map by its name in square brackets. Here the shorter of two keys wins.
    static QString htmlToText(const QString& text);
};
