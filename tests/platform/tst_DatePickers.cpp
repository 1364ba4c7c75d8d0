// The keys of the date pickers with an empty state: the filter's and the order dialog's.
#include "platform/widgets/FilterDatePicker.h"
#include "platform/widgets/TDateTimePicker.h"

#include <QSignalSpy>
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

} // namespace

class TestDatePickers : public QObject
{
    Q_OBJECT
private slots:
    void keys_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("list filter") << "filter";
        QTest::newRow("order dialog") << "order";
    }
    void keys()
    {
        QFETCH(QString, kind);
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
        const QDate danas = QDate::currentDate();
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

    void filterReportsTheUsersChanges()
    {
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
