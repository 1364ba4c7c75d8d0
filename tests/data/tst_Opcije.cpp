// The settings struct against real "Opcije.ini" files: defaults, reading, and writing
// only the keys asked for while the rest of the file stays as it was.
#include "data/Opcije.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Returns empty bytes when the file cannot be opened, so a later contains check fails rather than
// reading a missing file.
QByteArray procitaj(const QString &putanja)
{
    QFile f(putanja);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void upisi(const QString &putanja, const QByteArray &sadrzaj)
{
    QFile f(putanja);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(sadrzaj);
}
}  // namespace

class TestOpcije : public QObject
{
    Q_OBJECT
private slots:
    // A missing file gives the defaults, seen both through the struct's fields and through
    // TekstOpcije looked up by key name.
    void bezFajlaSuPodrazumevane()
    {
        QTemporaryDir dir;
        const Opcije o = ProcitajOpcije(dir.filePath("Opcije.ini"));
        QCOMPARE(o.ActivePage, 4);
        QCOMPARE(o.PapirVel, 27);
        QCOMPARE(o.valuta, QString("RSD"));
        QVERIFY(o.BlankoNalog);
        QVERIFY(!o.WS);
        QCOMPARE(TekstOpcije(o, "AutoFil"), QString("1"));
        QCOMPARE(TekstOpcije(o, "sifPlPrenos"), QString("221"));
    }

    void citanjeIUpisSamoZadatihKljuceva()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("Opcije.ini");
        // The file mixes a comment, a value that is not a number, an unknown key and a foreign
        // section. Reading must tolerate all of them, and writing must keep them.
        upisi(ini, "; komentar\n[Program]\nWidth=abc\nBezDatuma=0\nnepoznat=5\n[Opcije]\nvaluta=EUR\n[Drugo]\nx=1\n");
        Opcije o = ProcitajOpcije(ini);
        QCOMPARE(o.Width, 840);  // malformed: the default
        QVERIFY(!o.BezDatuma);
        QCOMPARE(o.valuta, QString("EUR"));

        // Both fields change in memory, but only Height is named for writing.
        o.valuta = QStringLiteral("USD");
        o.Height = 700;
        UpisiOpcije(ini, o, {QStringLiteral("Height")});
        const Opcije posle = ProcitajOpcije(ini);
        QCOMPARE(posle.Height, 700);
        QCOMPARE(posle.valuta, QString("EUR"));  // not asked for: as it was
        const QByteArray tekst = procitaj(ini);
        QVERIFY(tekst.contains("; komentar"));
        QVERIFY(tekst.contains("nepoznat=5"));
        QVERIFY(tekst.contains("[Drugo]"));

        // An empty key list writes nothing, so the file stays the same byte for byte.
        const QByteArray pre = procitaj(ini);
        UpisiOpcije(ini, o, {});
        QCOMPARE(procitaj(ini), pre);
    }

    void margineOdvojeno()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("Opcije.ini");
        // Without a file, index 0 reads top 30, and index 1 reads left 0 with the line shown.
        // Writing index 1 leaves index 0 alone and stores keys ending in 2, as MariginaLeft2
        // shows.
        QCOMPARE(ProcitajMargine(ini, 0).top, 30);
        QCOMPARE(ProcitajMargine(ini, 1).left, 0);
        QVERIFY(ProcitajMargine(ini, 1).prikazLinije);
        UpisiMargine(ini, 1, {5, 6, false});
        QCOMPARE(ProcitajMargine(ini, 1).top, 5);
        QCOMPARE(ProcitajMargine(ini, 0).top, 30);
        QVERIFY(procitaj(ini).contains("MariginaLeft2=6"));
    }
};

// QTEST_GUILESS_MAIN runs with a QCoreApplication, which is enough for file access.
QTEST_GUILESS_MAIN(TestOpcije)
#include "tst_Opcije.moc"
