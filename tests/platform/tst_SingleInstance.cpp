// Only one running copy: a second start hands its arguments over and ends, also when
// copies start at the same moment or a killed copy left its socket and lock behind.
// The test binary started with "--kopija <identifier>" is one such copy: it prints
// "spreman", waits for a line on its standard input (so that all copies of a test can
// be let go at once), then prints "predao" when it handed over, or "radi" when it runs
// and then, when its standard input closes, "primio <n>" with the hand-overs it received.
#include "platform/SingleInstance.h"

#include "TestDatabase.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int kopija(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::puts("spreman");
    std::fflush(stdout);
    char c = 0;
    while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n') {
    }
    SingleInstance guard(QString::fromLocal8Bit(argv[2]));
    if (guard.handOverTo({QStringLiteral("kopija"), QString::number(QCoreApplication::applicationPid())})) {
        std::puts("predao");
        return 0;
    }
    std::puts("radi");
    std::fflush(stdout);
    int primljeno = 0;
    QObject::connect(&guard, &SingleInstance::otherInstance, [&](const QStringList &) { ++primljeno; });
    QSocketNotifier ulaz(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&ulaz, &QSocketNotifier::activated, [&] {
        char buf[64];
        if (::read(STDIN_FILENO, buf, sizeof buf) <= 0)
            app.quit();
    });
    app.exec();
    std::printf("primio %d\n", primljeno);
    return 0;
}

}  // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_runtime;  // the user's runtime folder for this test (0700)
    int m_sledeci = 0;

    QString noviId() { return QStringLiteral("TorvelaTest%1").arg(++m_sledeci); }

    void pokreni(QProcess &p, const QString &id)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", m_runtime.path());
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {"--kopija", id});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    void secondCopyHandsOverItsArguments()
    {
        const QString id = noviId();
        SingleInstance first(id);
        QVERIFY(!first.handOverTo({"prvi"}));  // nobody runs yet: this copy listens
        QSignalSpy spy(&first, &SingleInstance::otherInstance);

        SingleInstance second(id);
        QVERIFY(second.handOverTo({"drugi", "--x"}));
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toStringList(), QStringList({"drugi", "--x"}));
        // Socket and lock lie in the user's own runtime folder.
        QCOMPARE(QFileInfo(first.serverName()).absolutePath(), m_runtime.path());
    }

    void firstCopyAfterAnotherEnded()
    {
        const QString id = noviId();
        {
            SingleInstance earlier(id);
            QVERIFY(!earlier.handOverTo({}));
        }
        SingleInstance later(id);
        QVERIFY(!later.handOverTo({}));
    }

    // Copies started at the same moment: exactly one runs, every other one hands over to it.
    void copiesStartedTogether()
    {
        constexpr int kopije = 8;
        for (int krug = 0; krug < 5; ++krug) {
            const QString id = noviId();
            std::vector<std::unique_ptr<QProcess>> procesi;
            for (int i = 0; i < kopije; ++i)
                procesi.push_back(std::make_unique<QProcess>());
            for (auto &p : procesi)
                pokreni(*p, id);
            for (auto &p : procesi) {
                QVERIFY(p->waitForStarted());
                QVERIFY(p->waitForReadyRead(10000));
                QCOMPARE(p->readAllStandardOutput(), QByteArray("spreman\n"));
            }
            for (auto &p : procesi)
                p->write("\n");
            // Every copy but the running one ends by itself.
            (void)QTest::qWaitFor(
                [&] {
                    return std::count_if(procesi.begin(), procesi.end(),
                                         [](const auto &p) { return p->state() == QProcess::NotRunning; })
                        >= kopije - 1;
                },
                10000);
            QTest::qWait(200);
            for (auto &p : procesi)
                p->closeWriteChannel();
            QStringList izlazi;
            for (auto &p : procesi) {
                QVERIFY(p->state() == QProcess::NotRunning || p->waitForFinished(5000));
                izlazi << QString::fromLatin1(p->readAllStandardOutput()).trimmed();
            }
            izlazi.sort();
            QCOMPARE(izlazi.filter("radi").size(), 1);
            QCOMPARE(izlazi.count("predao"), kopije - 1);
            QCOMPARE(izlazi.filter("radi").first(), QString("radi\nprimio %1").arg(kopije - 1));
        }
    }

    // A copy that was killed leaves its socket and its lock file: the next start runs,
    // and a later copy reaches it.
    void killedCopyLeftItsSocket()
    {
        const QString id = noviId();
        QProcess ubijen;
        pokreni(ubijen, id);
        ubijen.write("\n");
        QByteArray izlaz;
        QTRY_VERIFY_WITH_TIMEOUT((izlaz += ubijen.readAllStandardOutput()) == "spreman\nradi\n", 10000);
        ::kill(pid_t(ubijen.processId()), SIGKILL);
        QVERIFY(ubijen.waitForFinished());
        SingleInstance first(id);
        QVERIFY(QFileInfo::exists(first.serverName()));
        QVERIFY(QFileInfo::exists(first.serverName() + ".lock"));

        QVERIFY(!first.handOverTo({}));  // nobody answers: this copy takes over
        QSignalSpy spy(&first, &SingleInstance::otherInstance);
        QProcess later;
        pokreni(later, id);
        later.write("\n");
        QVERIFY(later.waitForFinished(10000));
        QCOMPARE(later.readAllStandardOutput(), QByteArray("spreman\npredao\n"));
        QTRY_COMPARE(spy.size(), 1);
    }

    // The running copy took the lock but is not listening yet: a later copy waits for it.
    void runningCopyStillStarting()
    {
        const QString id = noviId();
        const QString socket = QDir(m_runtime.path()).filePath(id);
        const int fd = ::open(QFile::encodeName(socket + ".lock").constData(), O_RDWR | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);

        QProcess later;
        pokreni(later, id);
        later.write("\n");
        QVERIFY(later.waitForStarted());
        QTest::qWait(500);
        QCOMPARE(later.state(), QProcess::Running);  // neither runs nor gives up
        QLocalServer server;
        QVERIFY(server.listen(socket));
        QVERIFY(later.waitForFinished(10000));
        QCOMPARE(later.readAllStandardOutput(), QByteArray("spreman\npredao\n"));
        QVERIFY(server.hasPendingConnections() || server.waitForNewConnection(0));
        ::close(fd);
    }

    // The program itself: a second start while the first runs ends at once, without a window.
    void secondStartOfTheProgram()
    {
        TestProgramDir dir;
        const QString exe = dir.file("torvela");
        QVERIFY(QFile::copy(QStringLiteral(TORVELA_PROGRAM_DIR "/torvela"), exe));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", m_runtime.path());

        QProcess first;
        first.setProcessEnvironment(env);
        first.start(exe, {});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                QLocalSocket probe;
                probe.connectToServer(QDir(m_runtime.path()).filePath("Torvela"));
                return probe.waitForConnected(100);
            }(),
            10000);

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

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--kopija") == 0)
        return kopija(argc, argv);
    QCoreApplication app(argc, argv);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SingleInstance.moc"
