#include "PythonScript.h"

#include <QProcess>
#include <QtTest>

namespace python {

QByteArray run(const QString &script, const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + args);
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

} // namespace python
