// The built program ended by SIGTERM or SIGHUP (logout, shutdown, `kill`) ends as when
// its window is closed: it exits normally and writes "Opcije.ini", also while a modal
// dialog is open.
#include "platform/IniFile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// True once the process has its own handlers for both signals (its /proc status lists
// the caught signals as a hexadecimal mask).
bool catchesSignals(qint64 pid, const QList<int> &signalNumbers)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:"))
            continue;
        bool ok = false;
        const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
        if (!ok)
            return false;
        for (int s : signalNumbers)
            if (!(mask & (1ULL << (s - 1))))
                return false;
        return true;
    }
    return false;
}

}  // namespace

class TestProgramSignals : public QObject
{
    Q_OBJECT
private slots:
    void signalEndsLikeClosingTheWindow_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("brokenDatabase");  // a zero-byte baza.db: the start stops in an error dialog
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGTERM in the start's error dialog") << int(SIGTERM) << true;
    }
    void signalEndsLikeClosingTheWindow()
    {
        QFETCH(int, signalNumber);
        QFETCH(bool, brokenDatabase);
        const QString built = QStringLiteral(TORVELA_PROGRAM_DIR);
        QVERIFY2(QFile::exists(built + "/torvela"), "build the program first");

        // A program directory of its own, and private runtime and temporary folders so
        // that the single-instance guard meets no other copy.
        QTemporaryDir programDir, runtimeDir, tempDir;
        QVERIFY(programDir.isValid() && runtimeDir.isValid() && tempDir.isValid());
        QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString program = programDir.filePath("torvela");
        QVERIFY(QFile::copy(built + "/torvela", program));
        const QByteArray saved = "[Program]\nActivePage=2\nBezDatuma=1\nid_statusa=2\n[Opcije]\nvaluta=EUR\n";
        if (brokenDatabase) {
            QFile db(programDir.filePath("baza.db"));
            QVERIFY(db.open(QIODevice::WriteOnly));
            QFile ini(programDir.filePath("Opcije.ini"));
            QVERIFY(ini.open(QIODevice::WriteOnly) && ini.write(saved) == saved.size());
        } else {
            QVERIFY(QFile::copy(built + "/baza.db", programDir.filePath("baza.db")));
            QFile::setPermissions(programDir.filePath("baza.db"), QFile::ReadOwner | QFile::WriteOwner);
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", runtimeDir.path());
        env.insert("TMPDIR", tempDir.path());
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(program, {});
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
        // Up, with its handlers in place (a program without them is ended by the signal).
        if (!QTest::qWaitFor([&] { return catchesSignals(process.processId(), {SIGTERM, SIGHUP}); }, 10000))
            qWarning("the program does not catch SIGTERM and SIGHUP");
        QTest::qWait(300);
        QCOMPARE(process.state(), QProcess::Running);

        ::kill(pid_t(process.processId()), signalNumber);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);

        if (brokenDatabase) {
            // Nothing of the file reached a control: it stays as it was.
            QFile ini(programDir.filePath("Opcije.ini"));
            QVERIFY(ini.open(QIODevice::ReadOnly));
            QCOMPARE(ini.readAll(), saved);
            return;
        }
        QVERIFY(QFile::exists(programDir.filePath("Opcije.ini")));
        const IniFile ini(programDir.filePath("Opcije.ini"));
        QCOMPARE(ini.readString("Program", "ActivePage", ""), QString("4"));
        QCOMPARE(ini.readString("Program", "Width", ""), QString("840"));
        QCOMPARE(ini.readString("Program", "WS", ""), QString("0"));
        QCOMPARE(ini.readString("Opcije", "valuta", ""), QString("RSD"));
    }
};

QTEST_GUILESS_MAIN(TestProgramSignals)
#include "tst_ProgramSignals.moc"
