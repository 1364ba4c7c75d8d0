// The settings file rules.
#include "platform/IniFile.h"

#include "TestDatabase.h"

#include <QtTest>

class TestIniFile : public QObject
{
    Q_OBJECT
private slots:
    // A value counts as an integer only when the whole text is one: "1x", "true" and "2.5" fall
    // back to the default 7, while "-1" is read.
    void readingRules_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("integer");  // readInteger with default 7
        // readBool uses its default only for an empty or missing value; otherwise it is true just
        // when the text starts with "1": "1x" gives true, and "true", "-1" and "2.5" give false.
        QTest::addColumn<bool>("boolTrue");  // readBool with default true
        QTest::addColumn<bool>("boolFalse");  // readBool with default false
        QTest::newRow("one") << QByteArray("k=1") << 1 << true << true;
        QTest::newRow("zero") << QByteArray("k=0") << 0 << false << false;
        QTest::newRow("starts with 1") << QByteArray("k=1x") << 7 << true << true;
        QTest::newRow("word") << QByteArray("k=true") << 7 << false << false;
        // An empty value counts as missing for readInteger and for readBool.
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
        QTEST(ini.readInteger("Program", "k", 7), "integer");
        QTEST(ini.readBool("Program", "k", true), "boolTrue");
        QTEST(ini.readBool("Program", "k", false), "boolFalse");
    }

    void missingFileGivesDefaultsAndWritingCreatesIt()
    {
        TestProgramDir dir(false);
        const QString path = dir.file("Opcije.ini");
        IniFile ini(path);
        // A missing file is no error: every read returns the default given.
        QCOMPARE(ini.readString("Opcije", "valuta", "RSD"), QString("RSD"));
        QCOMPARE(ini.readInteger("Program", "Width", 840), 840);
        ini.writeInteger("Program", "Width", 900);
        ini.writeBool("Opcije", "BlankoNalog", false);
        ini.writeString("Opcije", "valuta", QString::fromUtf8("ДИН"));
        // The file is read only after this call, which creates it.
        ini.updateFile();
        const QByteArray text = dir.readFile("Opcije.ini");
        QVERIFY(text.contains("Width=900"));
        QVERIFY(text.contains("BlankoNalog=0"));
        QVERIFY(text.contains(QString::fromUtf8("valuta=ДИН").toUtf8()));
        QCOMPARE(IniFile(path).readString("Opcije", "valuta", ""), QString::fromUtf8("ДИН"));
    }

    void unknownSectionsAndKeysSurvive()
    {
        TestProgramDir dir(false);
        // A comment line, a key the program does not know and a whole unknown section must all
        // survive a write of a different key.
        dir.writeFile("Opcije.ini", "; moja podešavanja\n[Program]\nNepoznat=abc\nWidth=800\n\n[Drugo]\nx=1\n");
        IniFile ini(dir.file("Opcije.ini"));
        ini.writeInteger("Program", "Width", 1000);
        ini.updateFile();
        // A second IniFile reads what updateFile left on disk rather than the first object's
        // state.
        const IniFile back(dir.file("Opcije.ini"));
        QCOMPARE(back.readString("Program", "Nepoznat", ""), QString("abc"));
        QCOMPARE(back.readString("Drugo", "x", ""), QString("1"));
        QCOMPARE(back.readInteger("Program", "Width", 0), 1000);
        QVERIFY(dir.readFile("Opcije.ini").contains("; moja podešavanja"));
    }
};

QTEST_MAIN(TestIniFile)
#include "tst_IniFile.moc"
