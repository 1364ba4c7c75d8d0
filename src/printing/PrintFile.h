// The print file "torvela.txt" beside the program: the last print job, kept for checking.
#pragma once

#include <QByteArray>
#include <QString>

namespace printfile {
// The print file's path in the program directory.
QString path(const QString &programDir);
// Replaces the print file with exactly these bytes (written whole or not at all).
// Throws std::runtime_error when the file cannot be written.
void write(const QString &programDir, const QByteArray &contents);
}  // namespace printfile
