#include "PythonScript.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

namespace python {

// The system's Python, which the Debian packages python3-xlrd, -xlwt and -openpyxl belong to
// (a python3 earlier on PATH may be another one).
static QString interpreter()
{
    const QString system = QStringLiteral("/usr/bin/python3");
    return QFile::exists(system) ? system : QStringLiteral("python3");
}

QByteArray run(const QString &script, const QStringList &args)
{
    QProcess p;
    p.start(interpreter(), QStringList{QStringLiteral("-c"), script} + args);
    if (!p.waitForStarted() || !p.waitForFinished(120000)) {
        QTest::qFail("python3 did not run", __FILE__, __LINE__);
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        const QByteArray err = p.readAllStandardError();
        QTest::qFail(err.constData(), __FILE__, __LINE__);
        return {};
    }
    return p.readAllStandardOutput();
}

QJsonDocument json(const QString &script, const QStringList &args)
{
    return QJsonDocument::fromJson(run(script, args));
}

}  // namespace python
