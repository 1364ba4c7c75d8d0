// The keys of the date pickers with an empty state, the filter's and the order dialog's,
// and dates typed into them.
#include "platform/widgets/EmptyDateKeys.h"
#include "platform/widgets/FilterDatePicker.h"
#include "platform/widgets/TDateTimePicker.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {

// One picker of either kind behind the same few questions.
struct Picker
{
    std::unique_ptr<QDateTimeEdit> edit;
    std::function<bool()> empty;
    std::function<void(const QDate &)> set;
};

Picker picker(const QString &kind)
{
    Picker p;
    if (kind == QLatin1String("filter")) {
        auto *f = new FilterDatePicker;
        p.edit.reset(f);
        p.empty = [f] { return f->isEmpty(); };
        p.set = [f](const QDate &d) { d.isValid() ? f->setDateTime(QDateTime(d, QTime(0, 0))) : f->clear(); };
    } else {
        auto *t = new TDateTimePicker;
        p.edit.reset(t);
        p.empty = [t] { return t->isEmpty(); };
        p.set = [t](const QDate &d) { t->setValue(d); };
    }
    return p;
}

// Where typing starts: a picker holding a day of a month of each length, or an empty one
// on a day of February (an empty picker starts from today).
struct Start
{
    const char *name;
    QDate held;  // invalid: empty
    QDate today;
};
const Start kStarts[] = {
    {"held 15.07.2025", QDate(2025, 7, 15), QDate(2025, 7, 15)},
    {"held 15.02.2023", QDate(2023, 2, 15), QDate(2025, 7, 15)},
    {"held 15.02.2024", QDate(2024, 2, 15), QDate(2025, 7, 15)},
    {"held 15.04.2025", QDate(2025, 4, 15), QDate(2025, 7, 15)},
    {"empty, today 14.02.2023", QDate(), QDate(2023, 2, 14)},
    {"empty, today 29.02.2024", QDate(), QDate(2024, 2, 29)},
};

}  // namespace

class TestDatePickers : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { setPickersToday(QDate()); }

    void keys_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("list filter") << "filter";
        QTest::newRow("order dialog") << "order";
    }
    void keys()
    {
        QFETCH(QString, kind);
        // A February today: a day of 30 or 31 can still follow the "3".
        const QDate danas(2023, 2, 14);
        setPickersToday(danas);
        const Picker p = picker(kind);
        p.edit->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.edit.get()));

        // N empties a picker that holds a date.
        const QDate dan(2023, 5, 17);
        p.set(dan);
        QVERIFY(!p.empty());
        QTest::keyClick(p.edit.get(), Qt::Key_N);
        QVERIFY(p.empty());

        // A digit typed into the empty picker starts from today, in the day.
        QTest::keyClick(p.edit.get(), Qt::Key_3);
        QVERIFY(!p.empty());
        QCOMPARE(p.edit->currentSection(), QDateTimeEdit::DaySection);
        QCOMPARE(p.edit->date().month(), danas.month());
        QCOMPARE(p.edit->date().year(), danas.year());
        QCOMPARE(p.edit->time(), QTime(0, 0));

        // A digit typed into a picker that holds a date does not jump to today.
        p.set(dan);
        p.edit->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClick(p.edit.get(), Qt::Key_3);
        QCOMPARE(p.edit->date().month(), dan.month());
        QCOMPARE(p.edit->date().year(), dan.year());
    }

    // Typed as the user types them, from the day on, into a picker that holds a date or is
    // empty (see kStarts); ended with Enter or by leaving the picker. The month held before
    // does not limit the day typed.
    void typedDates_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QDate>("held");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");
        const struct
        {
            const char *typed;
            QDate date;
        } cases[] = {
            {"06.03.26", QDate(2026, 3, 6)},     {"060326", QDate(2026, 3, 6)},      {"05.03.99", QDate(1999, 3, 5)},
            {"01.01.40", QDate(2040, 1, 1)},     {"01.01.41", QDate(1941, 1, 1)},    {"31.12.00", QDate(2000, 12, 31)},
            {"29.02.08", QDate(2008, 2, 29)},    {"6.3.26", QDate(2026, 3, 6)},      {"1.2.26", QDate(2026, 2, 1)},
            {"06.03.2026", QDate(2026, 3, 6)},   {"15.08.1999", QDate(1999, 8, 15)}, {"31.03.26", QDate(2026, 3, 31)},
            {"310326", QDate(2026, 3, 31)},      {"30.01.25", QDate(2025, 1, 30)},   {"31.5.26", QDate(2026, 5, 31)},
            {"31.10.2026", QDate(2026, 10, 31)}, {"29.02.24", QDate(2024, 2, 29)},   {"30.11.26", QDate(2026, 11, 30)},
            {"3.1.26", QDate(2026, 1, 3)},       {"31.1.26", QDate(2026, 1, 31)},
        };
        for (const char *kind : {"filter", "order"})
            for (const Start &start : kStarts)
                for (bool enter : {true, false})
                    for (const auto &c : cases)
                        QTest::addRow("%s, %s, %s: %s", kind, start.name, enter ? "Enter" : "focus out", c.typed)
                            << QString::fromLatin1(kind) << start.held << start.today << enter
                            << QString::fromLatin1(c.typed) << c.date;
    }
    void typedDates()
    {
        QFETCH(QString, kind);
        QFETCH(QDate, held);
        QFETCH(QDate, today);
        QFETCH(bool, enter);
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        setPickersToday(today);

        QWidget w;
        auto *raspored = new QVBoxLayout(&w);
        const Picker p = picker(kind);
        raspored->addWidget(p.edit.get());
        auto *drugo = new QLineEdit;
        raspored->addWidget(drugo);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        p.set(held);
        p.edit->setFocus();
        p.edit->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(p.edit.get(), typed);
        if (enter)
            QTest::keyClick(p.edit.get(), Qt::Key_Return);
        else
            drugo->setFocus();
        QVERIFY(!p.empty());
        QCOMPARE(p.edit->date(), expected);
        raspored->removeWidget(p.edit.get());
        p.edit->setParent(nullptr);  // the picker belongs to p
    }

    // A typed day that the month typed after it does not have: kept when a later year has
    // it, carried into the next month by a picker that carries, else the month's last day;
    // whatever month the picker held before. A day typed alone goes into the month held.
    void typedDayPastTheMonth_data()
    {
        QTest::addColumn<bool>("carry");
        QTest::addColumn<QDate>("held");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");
        const struct
        {
            const char *typed;
            QDate carried;
            QDate cut;
        } cases[] = {
            {"29.02.23", QDate(2023, 3, 1), QDate(2023, 2, 28)},
            {"31.02.2023", QDate(2023, 3, 3), QDate(2023, 2, 28)},
            {"31.04.26", QDate(2026, 5, 1), QDate(2026, 4, 30)},
            {"31.12.26", QDate(2026, 12, 31), QDate(2026, 12, 31)},
            {"29.02.2024", QDate(2024, 2, 29), QDate(2024, 2, 29)},
        };
        for (bool carry : {true, false}) {
            const char *kind = carry ? "carries" : "does not carry";
            for (const Start &start : kStarts)
                for (const auto &c : cases)
                    QTest::addRow("%s, %s: %s", kind, start.name, c.typed)
                        << carry << start.held << start.today << QString::fromLatin1(c.typed)
                        << (carry ? c.carried : c.cut);
            QTest::addRow("%s, held 15.02.2023: 31", kind)
                << carry << QDate(2023, 2, 15) << QDate() << "31" << (carry ? QDate(2023, 3, 3) : QDate(2023, 2, 28));
            QTest::addRow("%s, held 15.04.2025: 31", kind)
                << carry << QDate(2025, 4, 15) << QDate() << "31" << (carry ? QDate(2025, 5, 1) : QDate(2025, 4, 30));
            QTest::addRow("%s, held 15.02.2024: 30", kind)
                << carry << QDate(2024, 2, 15) << QDate() << "30" << (carry ? QDate(2024, 3, 1) : QDate(2024, 2, 29));
        }
    }
    void typedDayPastTheMonth()
    {
        QFETCH(bool, carry);
        QFETCH(QDate, held);
        QFETCH(QDate, today);
        QFETCH(QString, typed);
        setPickersToday(today);
        QWidget w;
        auto *raspored = new QVBoxLayout(&w);
        auto *t = new TDateTimePicker;
        t->setCarryOverflow(carry);
        raspored->addWidget(t);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        t->setValue(held);
        t->setFocus();
        t->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(t, typed);
        QTest::keyClick(t, Qt::Key_Return);
        QTEST(t->value(), "expected");
    }

    // A date changed after the typing by the arrows or the wheel (stepBy) or from the
    // calendar is what the user chose: the day typed before is not put back over it.
    void changedAfterTyping_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("carry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("steps");  // 0: a date set as the calendar sets it
        QTest::addColumn<QDate>("expected");
        QTest::newRow("carries, month stepped") << "order" << true << "31.01." << 1 << QDate(2026, 2, 28);
        QTest::newRow("no carry, day stepped") << "order" << false << "15" << 1 << QDate(2026, 1, 16);
        QTest::newRow("filter, day stepped") << "filter" << false << "15" << 1 << QDate(2026, 1, 16);
        QTest::newRow("filter, calendar") << "filter" << false << "31.01." << 0 << QDate(2026, 2, 10);
    }
    void changedAfterTyping()
    {
        QFETCH(QString, kind);
        QFETCH(bool, carry);
        QFETCH(QString, typed);
        QFETCH(int, steps);
        QWidget w;
        auto *raspored = new QVBoxLayout(&w);
        Picker p = picker(kind);
        if (auto *t = qobject_cast<TDateTimePicker *>(p.edit.get()))
            t->setCarryOverflow(carry);
        raspored->addWidget(p.edit.get());
        auto *other = new QLineEdit;
        raspored->addWidget(other);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        p.set(QDate(2026, 1, 10));
        p.edit->setFocus();
        p.edit->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(p.edit.get(), typed);
        if (steps != 0) {
            p.edit->setCurrentSection(typed.size() > 2 ? QDateTimeEdit::MonthSection : QDateTimeEdit::DaySection);
            p.edit->stepBy(steps);
        } else
            p.edit->setDate(QDate(2026, 2, 10));
        other->setFocus();  // the focus leaves the picker
        QTRY_VERIFY(!p.edit->hasFocus());
        QTEST(p.edit->date(), "expected");
        p.edit.release();  // the window owns it
    }

    void filterReportsTheUsersChanges()
    {
        setPickersToday(QDate(2023, 2, 14));
        FilterDatePicker f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QSignalSpy korisnik(&f, &FilterDatePicker::userChanged);
        f.setDateTime(QDateTime(QDate(2023, 5, 17), QTime(0, 0)));
        QCOMPARE(korisnik.count(), 0);
        QTest::keyClick(&f, Qt::Key_N);
        QCOMPARE(korisnik.count(), 1);
        QTest::keyClick(&f, Qt::Key_3);
        QVERIFY(korisnik.count() >= 2);
    }
};

QTEST_MAIN(TestDatePickers)
#include "tst_DatePickers.moc"
