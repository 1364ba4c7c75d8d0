/*
 * Gets LibreOffice's own reading of a workbook by running soffice headless to convert it to CSV in
 * a temporary output folder, then parsing that CSV into rows. Each call passes a fresh temporary
 * user profile, so no existing profile is used.
 */
#include "OfficeCsv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace office {

namespace {

// One CSV record's fields; quoted fields may hold commas, doubled quotes and line breaks.
QList<QStringList> parse(const QString &csv)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    // Inside quotes, a quote followed by another quote yields one quote, and any other quote ends
    // quoting, so "b""c" reads as b"c. Outside quotes, CR is dropped and LF ends a row.
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < csv.size() && csv[i + 1] == QLatin1Char('"'))
                field += csv[++i];
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << std::exchange(field, QString());
        } else if (c == QLatin1Char('\n')) {
            row << std::exchange(field, QString());
            rows << std::exchange(row, QStringList());
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    // A last row without a final newline is still kept, and a trailing comma gives an empty last
    // field, so a, reads as two fields.
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

}  // namespace

std::optional<QList<QStringList>> csvRows(const QString &workbook)
{
    QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        soffice = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (soffice.isEmpty())
        return std::nullopt;
    QTemporaryDir profile, out;
    QProcess p;
    p.start(soffice,
            {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
             QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
             QStringLiteral("--outdir"), out.path(), workbook});
    // Waits up to 120 s; a timeout or a non-zero exit fails the test and returns an empty list
    // rather than nullopt, which stands only for LibreOffice being absent.
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        QTest::qFail("LibreOffice did not convert the workbook", __FILE__, __LINE__);
        return QList<QStringList>();
    }
    // LibreOffice names its output after the input's complete base name with a .csv suffix.
    QFile csv(QDir(out.path()).filePath(QFileInfo(workbook).completeBaseName() + QStringLiteral(".csv")));
    if (!csv.open(QIODevice::ReadOnly)) {
        QTest::qFail("LibreOffice wrote no CSV file", __FILE__, __LINE__);
        return QList<QStringList>();
    }
    return parse(QString::fromUtf8(csv.readAll()));
}

}  // namespace office
