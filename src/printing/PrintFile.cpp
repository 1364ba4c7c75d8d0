#include "printing/PrintFile.h"

#include <QDir>
#include <QSaveFile>
#include <stdexcept>

namespace printfile {

QString path(const QString &programDir) { return QDir(programDir).filePath(QStringLiteral("torvela.txt")); }

void write(const QString &programDir, const QByteArray &contents)
{
    const QString fileName = path(programDir);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Ne mogu da upišem fajl \"%1\": %2")
                                     .arg(QDir::toNativeSeparators(fileName), file.errorString())
                                     .toStdString());
}

}  // namespace printfile
