// Amounts as the program shows them.
#include "platform/NumberForms.h"

#include <QtTest>

namespace {
// One Serbian Latin locale is shared by the rows. The expected texts show that its group separator
// is a point and its decimal separator a comma.
const QLocale srpski(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
}

class TestNumberForms : public QObject
{
    Q_OBJECT
private slots:
    void amount_data()
    {
        QTest::addColumn<double>("vrednost");
        QTest::addColumn<QLocale>("lokal");
        QTest::addColumn<QString>("tekst");
        // Each row pairs a value and a locale with the exact text. Amounts always get two decimals
        // and the locale's group separator, so 1234567.891 becomes 1.234.567,89 under the Serbian
        // locale.
        QTest::newRow("zero") << 0.0 << srpski << "0,00";
        QTest::newRow("millions") << 1234567.891 << srpski << "1.234.567,89";
        QTest::newRow("hundreds") << 100.0 << srpski << "100,00";
        QTest::newRow("thousand exactly") << 1000.0 << srpski << "1.000,00";
        QTest::newRow("negative") << -1234.5 << srpski << "-1.234,50";
        // The value -0.001 rounds to 0,00, and the text must then carry no minus sign.
        QTest::newRow("rounds to zero: no sign") << -0.001 << srpski << "0,00";
        // The value 1000.125 is exact in binary, so this is a true half, and it must round up to
        // ,13.
        QTest::newRow("an exact half rounds up") << 1000.125 << srpski << "1.000,13";
        QTest::newRow("C separators") << 1234.5 << QLocale::c() << "1,234.50";
        QTest::newRow("English") << 9876543.2 << QLocale(QLocale::English, QLocale::UnitedStates) << "9,876,543.20";
    }
    void amount()
    {
        QFETCH(double, vrednost);
        QFETCH(QLocale, lokal);
        QTEST(amountText(vrednost, lokal), "tekst");
    }

    void parse_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QLocale>("lokal");
        QTest::addColumn<std::optional<double>>("broj");
        // Only the locale's own decimal separator is accepted. A point under the Serbian locale,
        // or any group separator, gives no number (an empty optional).
        QTest::newRow("decimal comma") << "1234,5" << srpski << std::optional<double>(1234.5);
        QTest::newRow("blanks around, sign") << " -3 " << srpski << std::optional<double>(-3);
        QTest::newRow("exponent") << "1,5e3" << srpski << std::optional<double>(1500);
        QTest::newRow("zero") << "0" << srpski << std::optional<double>(0);
        QTest::newRow("point under a comma locale") << "12.5" << srpski << std::optional<double>();
        QTest::newRow("thousands separator") << "1.234,5" << srpski << std::optional<double>();
        QTest::newRow("letters") << "abc" << srpski << std::optional<double>();
        QTest::newRow("empty") << "" << srpski << std::optional<double>();
        // Exponents are taken, but a text naming infinity is refused, even under the C locale.
        QTest::newRow("infinity") << "inf" << QLocale::c() << std::optional<double>();
        QTest::newRow("decimal point") << "12.5" << QLocale::c() << std::optional<double>(12.5);
        QTest::newRow("comma under a point locale") << "12,5" << QLocale::c() << std::optional<double>();
    }
    void parse()
    {
        QFETCH(QString, tekst);
        QFETCH(QLocale, lokal);
        // QTEST compares the optional itself, so a refused text must give nullopt, not 0.
        QTEST(parseNumber(tekst, lokal), "broj");
    }
};

QTEST_APPLESS_MAIN(TestNumberForms)
#include "tst_NumberForms.moc"
