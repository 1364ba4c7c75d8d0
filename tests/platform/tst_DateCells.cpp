// Date cells of either workbook format: which number formats show dates, which numbers are
// dates, and the texts they are read as in a locale.
#include "platform/workbook/DateCells.h"

#include <QtTest>

using workbook::CellValue;

namespace {

// Two locales that show the same serial differently: the Serbian one writes day.month.yy. with a
// 24-hour clock, the American one month/day/yy with AM/PM.
const QLocale kSrpski(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
const QLocale kAmericki(QLocale::English, QLocale::UnitedStates);

}  // namespace

class TestDateCells : public QObject
{
    Q_OBJECT
private slots:
    // Formats count as dates when they carry day, month, year or time tokens, even with a
    // bracketed locale tag, a trailing ;@ or a quoted prefix. They do not when d or m appears only
    // inside quotes, after a backslash, in an unclosed quote, or beside colours, conditions or
    // padding. "[h]" alone is not a date, while "[h]:mm:ss" is.
    void dateFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("date");
        for (const char *f : {"dd.mm.yyyy", "d.m.yy h:mm", "yyyy-mm-dd hh:mm:ss", "h:mm AM/PM", "mm:ss", "mmm", "dd",
                              "yyyy", "[h]:mm:ss", "[$-409]d-mmm-yy", "DD/MM/YYYY;@", "\"Datum \"dd.mm.yyyy"})
            QTest::newRow(f) << QString::fromUtf8(f) << true;
        for (const char *f : {"General", "0.00", "#,##0.00", "0%", "0.00E+00", "@", "\"d\"0", "[Red]0.00",
                              "#,##0 \"din.\"", "0\\d", "_(* #,##0_)", "* #,##0", "[h]", "[>=100]0;0.0", "\"dana"})
            QTest::newRow(f) << QString::fromUtf8(f) << false;
    }
    void dateFormats()
    {
        QFETCH(QString, format);
        QFETCH(bool, date);
        QCOMPARE(workbook::isDateFormat(format), date);
    }

    // Scans built-in format ids 0 to 199; exactly ids 14 to 22 and 45 to 47 must report as dates.
    void builtInFormats()
    {
        QList<int> dates;
        for (int i = 0; i < 200; ++i)
            if (workbook::isBuiltInDateFormat(i))
                dates << i;
        QCOMPARE(dates, QList<int>({14, 15, 16, 17, 18, 19, 20, 21, 22, 45, 46, 47}));
    }

    // A number shown as a date: its text, and the number it is kept as. Numbers that no date
    // can be stay numbers.
    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("dates1904");
        QTest::addColumn<double>("number");  // as kept
        QTest::addColumn<QString>("srpski");  // empty: a plain number
        QTest::addColumn<QString>("americki");
        // Serial 45672 is 15 January 2025 in both locales; a whole number shows no time.
        QTest::newRow("day") << 45672.0 << false << 45672.0 << "15.1.25."
                             << "1/15/25";
        QTest::newRow("day and time") << 45672.5729166667 << false << 45672.5729166667 << "15.1.25. 13:45:00"
                                      << "1/15/25 1:45:00 PM";
        // In the 1904 system the value is kept shifted to the 1900 serial: 44210 + 1462 = 45672,
        // so the text matches the row above.
        QTest::newRow("day, 1904") << 44210.0 << true << 45672.0 << "15.1.25."
                                   << "1/15/25";
        // A value below one is a time of day only, and it is not shifted in the 1904 system: 0.75
        // of 24 hours is 18:00.
        QTest::newRow("time of day") << 0.75 << false << 0.75 << "18:00:00"
                                     << "6:00:00 PM";
        QTest::newRow("time of day, 1904") << 0.75 << true << 0.75 << "18:00:00"
                                           << "6:00:00 PM";
        QTest::newRow("midnight alone") << 0.0 << false << 0.0 << "00:00:00"
                                        << "12:00:00 AM";
        // 86399.5 seconds rounds up to midnight, so the text moves to the next day and drops the
        // time.
        QTest::newRow("half a second before the next day")
            << 45672 + 86399.5 / 86400 << false << 45672 + 86399.5 / 86400 << "16.1.25."
            << "1/16/25";
        QTest::newRow("a second") << 45672 + 1 / 86400.0 << false << 45672 + 1 / 86400.0 << "15.1.25. 00:00:01"
                                  << "1/15/25 12:00:01 AM";
        QTest::newRow("1 January 1900") << 1.0 << false << 1.0 << "1.1.00."
                                        << "1/1/00";
        // Serials 59 and 61 are two apart yet name consecutive days; 60 is not listed.
        QTest::newRow("28 February 1900") << 59.0 << false << 59.0 << "28.2.00."
                                          << "2/28/00";
        QTest::newRow("1 March 1900") << 61.0 << false << 61.0 << "1.3.00."
                                      << "3/1/00";
        // The last day that can be shown, at noon.
        QTest::newRow("31 December 9999") << 2958465.5 << false << 2958465.5 << "31.12.99. 12:00:00"
                                          << "12/31/99 12:00:00 PM";
        // One serial past the last day stays a plain number, so both texts are empty. In 1904
        // terms, 2957004 + 1462 = 2958466 falls past it too.
        QTest::newRow("after 9999") << 2958466.0 << false << 2958466.0 << ""
                                    << "";
        QTest::newRow("after 9999, 1904") << 2957004.0 << true << 2957004.0 << ""
                                          << "";
        QTest::newRow("negative") << -1.0 << false << -1.0 << ""
                                  << "";
    }
    void numbers()
    {
        QFETCH(double, value);
        QFETCH(bool, dates1904);
        QFETCH(double, number);
        QFETCH(QString, srpski);
        QFETCH(QString, americki);
        // Each cell keeps its number as the 1900 serial, whichever date system was given.
        const CellValue c = workbook::numberCell(value, true, dates1904);
        QCOMPARE(c.kind, CellValue::Kind::Number);
        QCOMPARE(c.number, number);
        // The cell is a date exactly when the row expects a text.
        QCOMPARE(c.date, !srpski.isEmpty());
        if (c.date) {
            QCOMPARE(workbook::dateText(c.number, kSrpski), srpski);
            QCOMPARE(workbook::dateText(c.number, kAmericki), americki);
        }
        // With the second argument false the same value never becomes a date.
        QVERIFY(!workbook::numberCell(value, false, dates1904).date);
    }

    // Dates written as text (an .xlsx cell of type d, FreeXL's dates) kept as numbers.
    void writtenDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");  // -1: not a date
        QTest::newRow("day") << "2025-01-15" << 45672.0;
        // 13:45:00 is 49500 seconds into the day.
        QTest::newRow("day and time") << "2025-01-15T13:45:00" << 45672 + 49500 / 86400.0;
        QTest::newRow("with a blank") << "2025-01-15 13:45:00" << 45672 + 49500 / 86400.0;
        QTest::newRow("milliseconds") << "2025-01-15T00:00:00.500" << 45672 + 0.5 / 86400;
        QTest::newRow("time of day") << "18:00:00" << 0.75;
        QTest::newRow("1 January 1900") << "1900-01-01" << 1.0;
        QTest::newRow("1 March 1900") << "1900-03-01" << 61.0;
        // Text before 1900, day-first dotted text and month 13 give no number.
        QTest::newRow("before 1900") << "1899-12-31" << -1.0;
        QTest::newRow("no date") << "15.1.2025" << -1.0;
        QTest::newRow("no month 13") << "2025-13-01" << -1.0;
    }
    void writtenDates()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        const std::optional<double> d = workbook::dateNumber(text);
        // value_or(-1) turns "no number" into the row's -1 marker.
        QCOMPARE(d.value_or(-1), number);
    }
};

QTEST_GUILESS_MAIN(TestDateCells)
#include "tst_DateCells.moc"
