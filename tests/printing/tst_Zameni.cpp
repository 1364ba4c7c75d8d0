// The printer code-page conversion: Serbian Latin letters to CP852 bytes, Cyrillic
// letters to CP855 bytes, in one pass; everything else unchanged.
#include "printing/Zameni.h"

#include <QTest>

class TstZameni : public QObject
{
    Q_OBJECT
private slots:
    void converts_data();
    void converts();
};

void TstZameni::converts_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    auto row = [](const char *name, const QString &in, const QByteArray &out) {
        QTest::newRow(name) << in.toUtf8() << out;
    };
    row("Latin word", QStringLiteral("Šta"), QByteArray("\xE6\x74\x61"));
    row("Cyrillic word", QStringLiteral("Жика"), QByteArray("\xEA\xB7\xC6\xA0"));
    // D0 A0 is also the UTF-8 of Р: converted bytes are not read again.
    row("la is not Er", QStringLiteral("ла"), QByteArray("\xD0\xA0"));
    row("dj and Cj", QStringLiteral("đĆ"), QByteArray("\xD0\x8F"));
    row("e acute passes", QStringLiteral("é"), QByteArray("\xC3\xA9"));
    row("euro passes", QStringLiteral("€"), QByteArray("\xE2\x82\xAC"));
    row("empty", QString(), QByteArray());
    row("ascii unchanged", QStringLiteral("Beograd, 11000 / 12-34"), QByteArray("Beograd, 11000 / 12-34"));
    row("Sabacka 12 is ten bytes", QStringLiteral("Šabačka 12"),
        QByteArray("\xE6"
                   "aba"
                   "\x9F"
                   "ka 12"));
    row("Latin table", QStringLiteral("ŠšČčĆćŽžĐđ"), QByteArray("\xE6\xE7\xAC\x9F\x8F\x86\xA6\xA7\xD1\xD0"));
    row("Cyrillic a-e", QStringLiteral("аАбБцЦдДеЕ"), QByteArray("\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9"));
    row("Cyrillic f-k", QStringLiteral("фФгГхХиИкК"), QByteArray("\xAA\xAB\xAC\xAD\xB5\xB6\xB7\xB8\xC6\xC7"));
    row("Cyrillic l-p", QStringLiteral("лЛмМнНоОпП"), QByteArray("\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xDD"));
    row("Cyrillic r-zh", QStringLiteral("рРсСтТуУжЖ"), QByteArray("\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA"));
    row("Cyrillic v-dj", QStringLiteral("вВзЗшШчЧђЂ"), QByteArray("\xEB\xEC\xF3\xF4\xF5\xF6\xFB\xFC\x80\x81"));
    row("Cyrillic lj-j", QStringLiteral("љЉњЊћЋџЏјЈ"), QByteArray("\x90\x91\x92\x93\x94\x95\x9A\x9B\x8E\x8F"));
    // Letters outside the Serbian alphabets keep their UTF-8 bytes.
    row("Russian yery passes", QStringLiteral("ы"), QByteArray("\xD1\x8B"));
    row("mixed scripts", QStringLiteral("Ćuprija Ћуприја"), QByteArray("\x8Fuprija \x95\xE7\xD8\xE1\xB7\x8E\xA0"));
    // A broken sequence at the end is copied byte by byte.
    QTest::newRow("lone lead byte") << QByteArray("a\xC5") << QByteArray("a\xC5");
    QTest::newRow("lead byte before ascii") << QByteArray("\xC5"
                                                          "a")
                                            << QByteArray("\xC5"
                                                          "a");
}

void TstZameni::converts()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QCOMPARE(Zameni(input).toHex(' '), expected.toHex(' '));
}

QTEST_GUILESS_MAIN(TstZameni)
#include "tst_Zameni.moc"
