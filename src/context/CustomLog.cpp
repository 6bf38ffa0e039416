#include "context/CustomLog.h"

#include <QFile>
#include <QStringList>

namespace {

QString readResource(const QString& name)
{
    QFile file("Resources/CustomLog/" + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// Unlike QString::arg, this keeps each value with its own number when the pattern leaves one out.
QString fillByNumber(const QString& pattern, const QStringList& values)
{
    QString text;
    for (int at = 0; at < pattern.size(); ++at) {
        const int number = pattern[at] == '%' ? pattern.midRef(at + 1, 1).toInt() : 0;
        if (number == 0) {
            text += pattern[at];
        } else {
            text += values[number - 1];
            ++at;
        }
    }
    return text;
}

} // namespace

QString readCustomLogTemplate()
{
    return readResource("LogTemplate.txt");
}

QString readCustomLogHeader()
{
    return readResource("LogHeader.txt");
}

QString fillCustomLogTemplate(const QString& value1, const QString& value2, const QString& value3,
                              const QString& value4, const QString& value5, const QString& value6,
                              const QString& value7, const QString& value8, const QString& value9)
{
    // Never destroyed, like every static object in a function of the library. Exit handlers run in the reverse order of
    // their registration, so a static first used after the library has registered its end-of-process handler would go
    // before that handler has stopped the workers, which may still use it. Objects at namespace scope are built at
    // load, before any such handler, and go after it.
    static const auto& pattern = *new QString(readCustomLogTemplate());
    const QString escaped8 = QString(value8).replace('"', "\"\"").replace('\n', "\\n");
    return fillByNumber(pattern, {value1, value2, value3, value4, value5, value6, value7, escaped8, value9});
}

quint64 parseNumberAfterDash(const QString& text)
{
    const QString unclosed = text.left(text.indexOf('"', 1));
    bool isNumber = false;
    const quint64 number = unclosed.midRef(unclosed.indexOf('-') + 1).toULongLong(&isNumber);
    return isNumber ? number : 1;
}
