// Account normalisation and the place line of a party.
#include "dialogs/KorekcijaRN.h"
#include "dialogs/LinijaMesta.h"

#include <QTest>

class TestKorekcijaRN : public QObject
{
    Q_OBJECT
private slots:
    // The expected results follow one rule: dashes are removed, the first three and last two
    // characters are kept, and the rest is left-padded with zeros to 13 characters. For
    // "160-5100-12", "160510012" yields 160, 5100 padded to 0000000005100, and 12. Short input
    // lets the ends overlap: "1234" gives 123 and 34 with an all-zero middle. A middle longer than
    // 13 characters is kept whole. Spaces count as characters, so " 5100 " gets 7 zeros.
    void korekcija_data()
    {
        QTest::addColumn<QString>("racun");
        QTest::addColumn<QString>("rezultat");
        QTest::newRow("short middle") << "160-5100-12"
                                      << "160-0000000005100-12";
        QTest::newRow("18 digits") << "160000000000510012"
                                   << "160-0000000005100-12";
        QTest::newRow("already canonical") << "160-0000000005100-12"
                                           << "160-0000000005100-12";
        QTest::newRow("dashes anywhere") << "160-51-00-12"
                                         << "160-0000000005100-12";
        QTest::newRow("6 characters") << "123456"
                                      << "123-0000000000004-56";
        QTest::newRow("5 characters") << "12345"
                                      << "123-0000000000000-45";
        QTest::newRow("4 characters") << "1234"
                                      << "123-0000000000000-34";
        QTest::newRow("2 characters") << "12"
                                      << "12-0000000000000-12";
        QTest::newRow("1 character") << "1"
                                     << "1-0000000000000-1";
        QTest::newRow("long middle kept") << "12345678901234567890"
                                          << "123-456789012345678-90";
        QTest::newRow("spaces stay") << "160 5100 12"
                                     << "160-0000000 5100 -12";
    }

    void korekcija()
    {
        QFETCH(QString, racun);
        QFETCH(QString, rezultat);
        QCOMPARE(KorekcijaRN(racun), rezultat);
    }

    // A postal code of 0 leaves only the place name. Any other code is left-aligned in five
    // characters and followed by a space, so 123 gives "123" plus 2 pad spaces plus 1. Longer
    // codes are kept whole.
    void linijaMesta_data()
    {
        QTest::addColumn<int>("ptt");
        QTest::addColumn<QString>("linija");
        QTest::newRow("no postal code") << 0 << "Beograd";
        QTest::newRow("five digits") << 11000 << "11000 Beograd";
        QTest::newRow("filled to five") << 123 << "123   Beograd";
        QTest::newRow("longer not cut") << 1234567 << "1234567 Beograd";
    }

    void linijaMesta()
    {
        QFETCH(int, ptt);
        QFETCH(QString, linija);
        QCOMPARE(LinijaMesta(ptt, QStringLiteral("Beograd")), linija);
    }
};

QTEST_APPLESS_MAIN(TestKorekcijaRN)
#include "tst_KorekcijaRN.moc"
