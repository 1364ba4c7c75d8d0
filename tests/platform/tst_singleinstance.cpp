// Only one running copy: a second start hands its arguments over and ends.
#include "platform/SingleInstance.h"

#include "TestDatabase.h"
#include <QLocalSocket>
#include <QProcess>

#include <QtTest>

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void secondCopyHandsOverItsArguments()
    {
        const QString id = QStringLiteral("TorvelaTest-%1").arg(QCoreApplication::applicationPid());
        SingleInstance first(id);
        QVERIFY(!first.handOverTo({"prvi"}));  // nobody runs yet: this copy listens
        QSignalSpy spy(&first, &SingleInstance::otherInstance);

        SingleInstance second(id);
        QVERIFY(second.handOverTo({"drugi", "--x"}));
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toStringList(), QStringList({"drugi", "--x"}));
    }

    void firstCopyAfterAnotherEnded()
    {
        const QString id = QStringLiteral("TorvelaTest2-%1").arg(QCoreApplication::applicationPid());
        {
            SingleInstance earlier(id);
            QVERIFY(!earlier.handOverTo({}));
        }
        SingleInstance later(id);
        QVERIFY(!later.handOverTo({}));
    }

    void socketLeftBehindByACrashedCopy()
    {
        const QString id = QStringLiteral("TorvelaTest3-%1").arg(QCoreApplication::applicationPid());
        QFile stale(QDir::temp().filePath(id));  // where the local server's socket lives
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        SingleInstance first(id);
        QVERIFY(!first.handOverTo({}));  // nobody answers: this copy takes over
        QSignalSpy spy(&first, &SingleInstance::otherInstance);
        SingleInstance second(id);
        QVERIFY(second.handOverTo({"x"}));
        QTRY_COMPARE(spy.size(), 1);
    }

    // The program itself: a second start while the first runs ends at once, without a window.
    void secondStartOfTheProgram()
    {
        TestProgramDir dir;
        const QString exe = dir.file("torvela");
        QVERIFY(QFile::copy(QStringLiteral(TORVELA_PROGRAM_DIR "/torvela"), exe));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");

        QProcess first;
        first.setProcessEnvironment(env);
        first.start(exe, {});
        QVERIFY(first.waitForStarted());
        // The first copy listens once its main window is up.
        QTRY_VERIFY_WITH_TIMEOUT([] {
            QLocalSocket probe;
            probe.connectToServer("Torvela");
            return probe.waitForConnected(100);
        }(), 10000);

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(exe, {"drugi"});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        first.terminate();
        if (!first.waitForFinished(5000))
            first.kill();
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
