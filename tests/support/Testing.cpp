#include "support/Testing.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

template <typename Value>
void printAsQtDoes(const Value& value, std::ostream* out)
{
    QString text;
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
