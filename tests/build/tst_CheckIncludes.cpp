// The check that keeps SQLite and CUPS in the layers that own them: a planted include in a
// small source tree is refused or let through by where it stands.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Runs the check over the tree at `root`; returns cmake's exit code and its messages.
std::pair<int, QString> runCheck(const QString &root)
{
    QProcess p;
    // The channels are merged so that readAll returns everything cmake printed, whichever stream
    // the script used for a message, and the refused rows can look for the offending path in it.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(TORVELA_CMAKE),
            {QStringLiteral("-DSOURCE_DIR=") + root, QStringLiteral("-P"),
             QStringLiteral(TORVELA_SOURCE_DIR "/cmake/CheckIncludes.cmake")});
    // waitForFinished returns false on a timeout or a failed start; -1 then counts as a refusal in
    // plantedInclude, but its empty output still fails the check that the file is named.
    if (!p.waitForFinished(60000))
        return {-1, QString()};
    // exitCode means nothing after a crash, so a crashed cmake is reported as -1 rather than as an
    // accidental 0.
    const int rc = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return {rc, QString::fromUtf8(p.readAll())};
}
}  // namespace

class TestCheckIncludes : public QObject
{
    Q_OBJECT
private slots:
    // Each row plants one line in one file of an otherwise empty tree. The refused rows cover the
    // angled and quoted forms, sqlite3ext.h, and spaces around # and include. The allowed rows
    // place SQLite in platform/Database.cpp and data/, and CUPS in platform/Printers.cpp and
    // printing/. The subdirectory platform/report is refused CUPS, so being under platform/ alone
    // is not enough.
    void plantedInclude_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("refused");
        QTest::newRow("sqlite in app") << "app/Program.cpp"
                                       << "#include <sqlite3.h>" << true;
        QTest::newRow("sqlite in dialogs, quoted") << "dialogs/TFindObj.h"
                                                   << "#include \"sqlite3.h\"" << true;
        QTest::newRow("sqlite extension in exchange") << "exchange/X.cpp"
                                                      << "#include <sqlite3ext.h>" << true;
        QTest::newRow("sqlite in the printer code") << "platform/Printers.cpp"
                                                    << "#include <sqlite3.h>" << true;
        QTest::newRow("cups in exchange, spaced") << "exchange/X.cpp"
                                                  << "  #  include <cups/cups.h>" << true;
        QTest::newRow("cups in data") << "data/X.h"
                                      << "#include <cups/ipp.h>" << true;
        QTest::newRow("cups in the database code") << "platform/Database.cpp"
                                                   << "#include <cups/cups.h>" << true;
        QTest::newRow("cups in the report engine") << "platform/report/Report.cpp"
                                                   << "#include <cups/cups.h>" << true;
        QTest::newRow("sqlite in the database code") << "platform/Database.cpp"
                                                     << "#include <sqlite3.h>" << false;
        QTest::newRow("sqlite in data") << "data/BazaNaloga.cpp"
                                        << "#include <sqlite3.h>" << false;
        QTest::newRow("cups in the printer code") << "platform/Printers.cpp"
                                                  << "#include <cups/cups.h>" << false;
        QTest::newRow("cups in printing") << "printing/X.cpp"
                                          << "#include <cups/ipp.h>" << false;
        // Only a comment names the headers, so the check has to match include directives and not
        // any mention of the file names.
        QTest::newRow("a name that only mentions it") << "app/X.cpp"
                                                      << "// reads sqlite3.h and cups/cups.h" << false;
    }

    void plantedInclude()
    {
        QFETCH(QString, file);
        QFETCH(QString, line);
        QFETCH(bool, refused);
        // Each row gets its own temporary tree, removed when root goes out of scope, so a file
        // planted by one row is never seen by the next.
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("src/") + file);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#pragma once\n" + line.toUtf8() + "\n#include <QString>\n");
        f.close();

        const auto [rc, output] = runCheck(root.path());
        // Any nonzero code counts as refused, -1 included. For a refused row the output must also
        // name the file, for example src/app/Program.cpp, so the right file was blamed.
        QCOMPARE(rc != 0, refused);
        if (refused)
            QVERIFY2(output.contains(QStringLiteral("src/") + file), qPrintable(output));
    }
};

QTEST_GUILESS_MAIN(TestCheckIncludes)
#include "tst_CheckIncludes.moc"
