// The settings file rules.
#include "platform/IniFile.h"

#include "TestDatabase.h"

#include <QtTest>

class TestIniFile : public QObject
{
    Q_OBJECT
private slots:
    void readingRules_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("integer");  // ReadInteger with default 7
        QTest::addColumn<bool>("boolTrue");  // ReadBool with default true
        QTest::addColumn<bool>("boolFalse");  // ReadBool with default false
        QTest::newRow("one") << QByteArray("k=1") << 1 << true << true;
        QTest::newRow("zero") << QByteArray("k=0") << 0 << false << false;
        QTest::newRow("starts with 1") << QByteArray("k=1x") << 7 << true << true;
        QTest::newRow("word") << QByteArray("k=true") << 7 << false << false;
        QTest::newRow("empty") << QByteArray("k=") << 7 << true << false;
        QTest::newRow("missing") << QByteArray("other=5") << 7 << true << false;
        QTest::newRow("negative") << QByteArray("k=-1") << -1 << false << false;
        QTest::newRow("fraction") << QByteArray("k=2.5") << 7 << false << false;
    }
    void readingRules()
    {
        QFETCH(QByteArray, line);
        TestProgramDir dir(false);
        dir.writeFile("Opcije.ini", "[Program]\n" + line + "\n");
        const IniFile ini(dir.file("Opcije.ini"));
        QTEST(ini.ReadInteger("Program", "k", 7), "integer");
        QTEST(ini.ReadBool("Program", "k", true), "boolTrue");
        QTEST(ini.ReadBool("Program", "k", false), "boolFalse");
    }

    void missingFileGivesDefaultsAndWritingCreatesIt()
    {
        TestProgramDir dir(false);
        const QString path = dir.file("Opcije.ini");
        IniFile ini(path);
        QCOMPARE(ini.ReadString("Opcije", "valuta", "RSD"), QString("RSD"));
        QCOMPARE(ini.ReadInteger("Program", "Width", 840), 840);
        ini.WriteInteger("Program", "Width", 900);
        ini.WriteBool("Opcije", "BlankoNalog", false);
        ini.WriteString("Opcije", "valuta", QString::fromUtf8("ДИН"));
        ini.UpdateFile();
        const QByteArray text = dir.readFile("Opcije.ini");
        QVERIFY(text.contains("Width=900"));
        QVERIFY(text.contains("BlankoNalog=0"));
        QVERIFY(text.contains(QString::fromUtf8("valuta=ДИН").toUtf8()));
        QCOMPARE(IniFile(path).ReadString("Opcije", "valuta", ""), QString::fromUtf8("ДИН"));
    }

    void unknownSectionsAndKeysSurvive()
    {
        TestProgramDir dir(false);
        dir.writeFile("Opcije.ini", "; moja podešavanja\n[Program]\nNepoznat=abc\nWidth=800\n\n[Drugo]\nx=1\n");
        IniFile ini(dir.file("Opcije.ini"));
        ini.WriteInteger("Program", "Width", 1000);
        ini.UpdateFile();
        const IniFile back(dir.file("Opcije.ini"));
        QCOMPARE(back.ReadString("Program", "Nepoznat", ""), QString("abc"));
        QCOMPARE(back.ReadString("Drugo", "x", ""), QString("1"));
        QCOMPARE(back.ReadInteger("Program", "Width", 0), 1000);
        QVERIFY(dir.readFile("Opcije.ini").contains("; moja podešavanja"));
    }
};

QTEST_MAIN(TestIniFile)
#include "tst_IniFile.moc"
