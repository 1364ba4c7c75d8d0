// The line list of the export files: its lines read back from its bytes.
#include "exchange/ListaLinija.h"

#include <QTest>

class TestListaLinija : public QObject
{
    Q_OBJECT

private slots:
    void linije_data();
    void linije();
};

void TestListaLinija::linije_data()
{
    // Whole lines go in with dodaj(); `nedovrseno` is then appended through linija()
    // without its krajLinije().
    QTest::addColumn<QByteArrayList>("dodato");
    QTest::addColumn<QByteArray>("nedovrseno");
    QTest::addColumn<QByteArrayList>("ocekivano");
    QTest::newRow("no lines") << QByteArrayList{} << QByteArray() << QByteArrayList{};
    QTest::newRow("whole lines") << QByteArrayList{"a", "bc"} << QByteArray() << QByteArrayList{"a", "bc"};
    QTest::newRow("empty lines stay") << QByteArrayList{"", "x", ""} << QByteArray() << QByteArrayList{"", "x", ""};
    // Reading the bytes back splits only at a full line end, so a lone CR or LF inside a line
    // stays part of it.
    QTest::newRow("a lone CR or LF is no line end")
        << QByteArrayList{"a\rb\nc"} << QByteArray() << QByteArrayList{"a\rb\nc"};
    QTest::newRow("unfinished last line")
        << QByteArrayList{"a", "b"} << QByteArray("c") << QByteArrayList{"a", "b", "c"};
    // An unfinished line keeps its trailing CR as an ordinary byte.
    QTest::newRow("unfinished line ending in CR")
        << QByteArrayList{"a"} << QByteArray("b\r") << QByteArrayList{"a", "b\r"};
    QTest::newRow("only an unfinished line") << QByteArrayList{} << QByteArray("abc") << QByteArrayList{"abc"};
}

void TestListaLinija::linije()
{
    QFETCH(QByteArrayList, dodato);
    QFETCH(QByteArray, nedovrseno);
    ListaLinija lista;
    for (const QByteArray &l : dodato)
        lista.dodaj(l);
    // linija() gives the line being built, so bytes appended to it form a last line with no line
    // end.
    lista.linija().append(nedovrseno);
    // linije() lists that unfinished line too, but only when it holds bytes, as the rows with
    // nothing appended show.
    QTEST(lista.linije(), "ocekivano");
    // broj() counts only the lines added through dodaj(), never the unfinished one.
    QCOMPARE(lista.broj(), dodato.size());
}

QTEST_APPLESS_MAIN(TestListaLinija)
#include "tst_ListaLinija.moc"
