// Runs a Python 3 script given as text, for checks with independent tools (xlrd, xlwt,
// openpyxl). The script's standard output is returned; a script that fails ends the
// test with its error output.
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

namespace python {
// stdout of `python3 -c script args...`; a failure is reported through QTest and the
// returned text is empty (check QTest::currentTestFailed()).
QByteArray run(const QString &script, const QStringList &args = {});
// The same, its output read as JSON.
QJsonDocument json(const QString &script, const QStringList &args = {});
}  // namespace python
