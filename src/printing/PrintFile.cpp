/*
 * Places the print file in the program directory and writes it whole, turning a write failure into
 * a std::runtime_error that names the path and the reason.
 */
#include "printing/PrintFile.h"

#include "platform/WholeFile.h"

#include <QDir>
#include <stdexcept>

namespace printfile {

QString path(const QString &programDir) { return QDir(programDir).filePath(QStringLiteral("torvela.txt")); }

void write(const QString &programDir, const QByteArray &contents)
{
    const QString fileName = path(programDir);
    try {
        writeWholeFile(fileName, contents);
    } catch (const FileWriteError &e) {
        // The path is shown with the platform's separators.
        throw std::runtime_error(QStringLiteral("Ne mogu da upišem fajl \"%1\": %2")
                                     .arg(QDir::toNativeSeparators(fileName), e.reason())
                                     .toStdString());
    }
}

}  // namespace printfile
