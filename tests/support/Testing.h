#pragma once

// What every test includes: GoogleTest, readable failure messages for Qt's types, and files in the temporary home.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);

/// The absolute path of something inside the test's temporary home.
QString homePath(const QString& relativePath);

/// Writes a file, making its folders first.
void writeFile(const QString& path, const QByteArray& content);

/// The content of a file; empty when there is none.
QByteArray readFile(const QString& path);

/// How many of this process's descriptors are open on the file.
int descriptorsOn(const QString& path);
/// How many descriptors the program holds open: those of a sanitizer's runtime are left out, its log file (the
/// log_path of its options) and the map of the process, which ThreadSanitizer opens for a moment now and then, and so
/// is one that closes while they are counted.
int descriptorsOfTheProgram();
