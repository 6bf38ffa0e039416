/*
 * Turns Qt values into text for GoogleTest's messages, and gives tests plain file access and
 * counts of open descriptors. The PrintTo overloads share one helper built on QDebug, while the
 * stream operator writes the bare text. Both counts resolve the links in /proc/self/fd, so they
 * need Linux.
 */
#include "support/Testing.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

template <typename Value>
void printAsQtDoes(const Value& value, std::ostream* out)
{
    QString text;
    // The temporary QDebug is destroyed at the end of this statement, so its whole output is in
    // the string before the next one.
    QDebug(&text).nospace() << value;
    *out << text;
}

} // namespace

void PrintTo(const QString& text, std::ostream* out)
{
    printAsQtDoes(text, out);
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    printAsQtDoes(bytes, out);
}

void PrintTo(const QVariant& value, std::ostream* out)
{
    printAsQtDoes(value, out);
}

std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

QString homePath(const QString& relativePath)
{
    return QDir::home().filePath(relativePath);
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed assertion returns from this function only: the test is marked as failed, but the
    // caller runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    ASSERT_EQ(file.write(content), content.size()) << path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int descriptorsOn(const QString& path)
{
    const QDir descriptors("/proc/self/fd");
    int count = 0;
    for (const QString& descriptor : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        count += int{QFile::symLinkTarget(descriptors.filePath(descriptor)) == QFileInfo(path).canonicalFilePath()};
    return count;
}

int descriptorsOfTheProgram()
{
    QStringList runtimeLogs;
    for (const char* options : {"TSAN_OPTIONS", "ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
        // From "a=1:log_path=/tmp/san:b=2" this captures "/tmp/san". The runtime appends a process
        // number to that path, hence the comparison by prefix below.
        const QRegularExpressionMatch logPath =
            QRegularExpression(R"((?:^|[\s:])log_path=([^\s:]+))").match(qEnvironmentVariable(options));
        if (logPath.hasMatch())
            runtimeLogs << logPath.captured(1);
    }
    const QRegularExpression processMap(R"(^/proc/\d+/maps$)");
    const QDir descriptors("/proc/self/fd");
    int count = 0;
    // QDir::System keeps the links whose target is no real path, such as those of pipes and
    // sockets, in the count.
    for (const QString& descriptor : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = QFile::symLinkTarget(descriptors.filePath(descriptor));
        // One closed since the listing, as the listing's own, has no target.
        const bool isRuntimes = target.isEmpty() || processMap.match(target).hasMatch() ||
                                std::any_of(runtimeLogs.begin(), runtimeLogs.end(),
                                            [&target](const QString& log) { return target.startsWith(log); });
        count += int{!isRuntimes};
    }
    return count;
}
