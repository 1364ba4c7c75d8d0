// The pick-from-list dialog: filter, choosing, and the template deletion on a real database.
#include "data/BazaNaloga.h"
#include "dialogs/TFindObj.h"
#include "platform/Database.h"
#include "platform/widgets/TListFilterEdit.h"

#include "DialogTestHelpers.h"
#include "ScriptedPrompts.h"
#include "TestDatabase.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Reads every row Lista holds, top to bottom; the filter tests compare this with the expected
// matches, so they count on filtered-out entries being absent from Lista rather than hidden.
QStringList shownItems(const TFindObj &f)
{
    QStringList out;
    for (int i = 0; i < f.Lista->count(); ++i)
        out.append(f.Lista->item(i)->text());
    return out;
}

// The entries mix case, Latin letters with diacritics and Cyrillic. Positions 1 and 4 both contain
// "beo" in different cases. clientDialog gives each entry its position plus one as its value.
const QStringList clients = {
    QStringLiteral("Šabac promet - Kralja Petra 1 (Šabac)"),
    QStringLiteral("Beogradska knjiga - Nemanjina 4 (Beograd)"),
    QStringLiteral("ČAČAK TRADE - Gradsko šetalište 2 (Čačak)"),
    QStringLiteral("Novi put - Bulevar 3 (Novi Sad)"),
    QStringLiteral("beo-export - Savska 9 (Beograd)"),
    QStringLiteral("Ђурђевак - Обреновићева 1 (Ниш)"),
};

}  // namespace

class TestFindObj : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgramDir> dir;
    // Created in init and destroyed in cleanup. sabloni is built from this session's Upit and
    // Transakcije.
    std::unique_ptr<SesijaBaze> baza;
    // Handed to every dialog made here; the delete tests go through it to reach the database.
    std::unique_ptr<BazaNaloga> sabloni;
    std::unique_ptr<ScriptedPrompts> prompts;

    // Lista is cleared first, so only the given items are offered. values needs at least as many
    // entries as texts. bindFilter runs once every item is in place. The key clicks in the tests
    // go to the focused widget, so the dialog is shown and waited on; if it never becomes active,
    // the test only warns and goes on.
    std::unique_ptr<TFindObj> makeDialog(const QStringList &texts, const QList<QVariant> &values)
    {
        auto f = std::make_unique<TFindObj>(sabloni.get());
        f->Lista->clear();
        for (int i = 0; i < texts.size(); ++i)
            f->addItem(texts[i], values[i]);
        f->bindFilter();
        f->show();
        if (!QTest::qWaitForWindowActive(f.get()))
            qWarning("dialog not active");
        return f;
    }

    // Values run 1 to 6, so no client carries a value of 0.
    std::unique_ptr<TFindObj> clientDialog()
    {
        QList<QVariant> values;
        for (int i = 0; i < clients.size(); ++i)
            values.append(i + 1);
        return makeDialog(clients, values);
    }

private slots:
    // QtTest calls this before each test function and each data row, so every case starts from a
    // fresh program directory and database.
    void init()
    {
        dir = std::make_unique<TestProgramDir>();
        baza = std::make_unique<SesijaBaze>(dir->database());
        sabloni = std::make_unique<BazaNaloga>(baza->Upit, baza->Transakcije);
        prompts = std::make_unique<ScriptedPrompts>();
    }

    // Torn down in reverse order of creation: sabloni uses the session's members, and the session
    // uses the database in dir.
    void cleanup()
    {
        prompts.reset();
        sabloni.reset();
        baza.reset();
        dir.reset();
    }

    // Matching ignores case, Cyrillic included, but does not fold diacritics: "cacak" finds
    // nothing although Č/č differ only by the mark.
    void filter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("shown");  // positions in clients, in the order shown

        QTest::newRow("empty keeps all") << QString() << QList<int>{0, 1, 2, 3, 4, 5};
        // "beo" matches "Beogradska" and "beo-export" and "(Beograd)". Results keep the order of
        // addition, 1 then 4, not the position of the match.
        QTest::newRow("anywhere, order of addition") << QStringLiteral("beo") << QList<int>{1, 4};
        QTest::newRow("place typed in lower case") << QStringLiteral("(beo") << QList<int>{1, 4};
        QTest::newRow("lower š finds upper Š") << QStringLiteral("šab") << QList<int>{0};
        QTest::newRow("upper filter, lower text") << QStringLiteral("ŠETALIŠTE") << QList<int>{2};
        QTest::newRow("č and Č") << QStringLiteral("čačak") << QList<int>{2};
        QTest::newRow("cyrillic") << QStringLiteral("ђур") << QList<int>{5};
        QTest::newRow("c is not č") << QStringLiteral("cacak") << QList<int>{};
        QTest::newRow("nothing matches") << QStringLiteral("xyz") << QList<int>{};
    }

    // Checks the texts and values of the shown rows, then that clearing the filter restores all
    // six entries.
    void filter()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, shown);
        auto f = clientDialog();
        typeText(f->FilterText, typed);

        QStringList expected;
        for (int i : shown)
            expected.append(clients[i]);
        QCOMPARE(shownItems(*f), expected);
        // Each shown item still carries its own value.
        for (int row = 0; row < f->Lista->count(); ++row)
            QCOMPARE(f->Lista->item(row)->data(Qt::UserRole).toInt(), shown[row] + 1);

        // Emptying the filter brings everything back in the order of addition.
        f->FilterText->clear();
        QCOMPARE(shownItems(*f), clients);
    }

    // The arrow keys, Ctrl+End and Ctrl+Home typed in the filter box move Lista's current row
    // while the focus stays in the box. Nothing is current at the start (-1), so the first Down
    // lands on row 0, and Ctrl+End lands on row 5.
    void filterBoxKeysMoveSelection()
    {
        auto f = clientDialog();
        QCOMPARE(f->Lista->currentRow(), -1);
        QTest::keyClick(f->FilterText, Qt::Key_Down);
        QCOMPARE(f->Lista->currentRow(), 0);
        QTest::keyClick(f->FilterText, Qt::Key_Down);
        QCOMPARE(f->Lista->currentRow(), 1);
        QTest::keyClick(f->FilterText, Qt::Key_Up);
        QCOMPARE(f->Lista->currentRow(), 0);
        QTest::keyClick(f->FilterText, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(f->Lista->currentRow(), clients.size() - 1);
        QTest::keyClick(f->FilterText, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(f->Lista->currentRow(), 0);
        QCOMPARE(QApplication::focusWidget(), f->FilterText);
        QVERIFY(f->Lista->item(0)->isSelected());
    }

    // "novi" leaves only "Novi put", at position 3, so the chosen value is 3+1 = 4.
    void enterInFilterBox()
    {
        auto f = clientDialog();
        // Nothing selected: the focus stays.
        QTest::keyClick(f->FilterText, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->FilterText);
        QVERIFY(f->isVisible());
        // A filter that matches offers its first match; Enter goes to the list, Enter there chooses.
        typeText(f->FilterText, QStringLiteral("novi"));
        QTest::keyClick(f->FilterText, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->Lista);
        QTest::keyClick(f->Lista, Qt::Key_Return);
        QCOMPARE(f->result(), int(QDialog::Accepted));
        QCOMPARE(f->chosenValue().toInt(), 4);
    }

    // A choice is refused when there is no current row or when the current item's value is 0. The
    // item with value 221 is taken by OK and by Enter alike.
    void zeroValueCannotBeChosen_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("no item, OK") << -1 << false << false;
        QTest::newRow("no item, Enter") << -1 << true << false;
        QTest::newRow("zero code, OK") << 0 << false << false;
        QTest::newRow("zero code, Enter") << 0 << true << false;
        QTest::newRow("code, OK") << 1 << false << true;
        QTest::newRow("code, Enter") << 1 << true << true;
    }

    void zeroValueCannotBeChosen()
    {
        QFETCH(int, row);
        QFETCH(bool, byEnter);
        QFETCH(bool, accepted);
        auto f = makeDialog({QStringLiteral("0 - bez šifre"), QStringLiteral("221 - promet robe")}, {0, 221});
        if (row >= 0)
            f->Lista->setCurrentRow(row);
        if (byEnter)
            QTest::keyClick(f->Lista, Qt::Key_Return);
        else
            f->BitBtn1->click();
        // The dialog stays open exactly when the choice is refused.
        QCOMPARE(f->isVisible(), !accepted);
        if (accepted) {
            QCOMPARE(f->result(), int(QDialog::Accepted));
            QCOMPARE(f->chosenValue().toInt(), 221);
        }
    }

    // With no items, neither OK nor Enter closes the dialog; BitBtn2 closes it without an Accepted
    // result.
    void emptyListCancels()
    {
        auto f = makeDialog({}, {});
        f->BitBtn1->click();
        QTest::keyClick(f->Lista, Qt::Key_Return);
        QVERIFY(f->isVisible());
        f->BitBtn2->click();
        QVERIFY(!f->isVisible());
        QVERIFY(f->result() != QDialog::Accepted);
    }

    // Template 1 has two items (10, 11), template 2 has one (12) and template 3 has none.
    void deleteTemplate_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("confirmed") << 1 << QMessageBox::Yes << true;
        QTest::newRow("declined") << 1 << QMessageBox::No << false;
        QTest::newRow("template without items") << 3 << QMessageBox::Yes << true;
    }

    void deleteTemplate()
    {
        QFETCH(int, id);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, deleted);
        const QString db = dir->database();
        // The ids match the values given to makeDialog, so template id sits at row id-1.
        testdb::exec(
            db, QStringLiteral("insert into sabloni (id, naziv) values (1, 'Plate'), (2, 'Kirija'), (3, 'Prazan')"));
        testdb::exec(db,
                     QStringLiteral("insert into sabloni_stavke (id, id_sablona) values (10, 1), (11, 1), (12, 2)"));

        const QStringList names = {QStringLiteral("Plate"), QStringLiteral("Kirija"), QStringLiteral("Prazan")};
        auto f = makeDialog(names, {1, 2, 3});
        f->BitBtn4->show();
        f->Lista->setCurrentRow(id - 1);
        // The queued button answers the confirmation question that BitBtn4 asks.
        prompts->buttons.enqueue(answer);
        f->BitBtn4->click();

        QCOMPARE(prompts->asked.first().caption, QStringLiteral("Povera"));
        QCOMPARE(prompts->asked.first().icon, Prompts::Icon::Question);
        QCOMPARE(prompts->asked.first().buttons, QMessageBox::Yes | QMessageBox::No);
        // Read through another connection: only committed rows are seen there.
        const auto count = [&](const QString &sql) { return testdb::scalar(db, sql).toInt(); };
        // Confirmed delete of 1: the template and both of its items go, leaving 2 templates.
        // Declined: 1 template and 2 items stay, 3 in all. Template 3 has 0 items either way, and
        // template 2's single item is never touched.
        QCOMPARE(count(QStringLiteral("select count(*) from sabloni where id=%1").arg(id)), deleted ? 0 : 1);
        QCOMPARE(count(QStringLiteral("select count(*) from sabloni_stavke where id_sablona=%1").arg(id)),
                 deleted ? 0 : (id == 1 ? 2 : 0));
        QCOMPARE(count(QStringLiteral("select count(*) from sabloni_stavke where id_sablona=2")), 1);
        QCOMPARE(count(QStringLiteral("select count(*) from sabloni")), deleted ? 2 : 3);
        QVERIFY(f->isVisible());

        QStringList remaining = names;
        if (deleted) {
            QCOMPARE(prompts->messages(),
                     (QStringList{QStringLiteral("Sigurno želite obrisati selektovanu stavku?"),
                                  QStringLiteral("Šablon je uspešno izbrisan!")}));
            QCOMPARE(prompts->asked.last().caption, QStringLiteral("Info"));
            // After a delete, the removed row leaves Lista and no row is current, while the dialog
            // stays open.
            remaining.removeAt(id - 1);
            QCOMPARE(f->Lista->currentRow(), -1);
        } else {
            QCOMPARE(prompts->messages().size(), 1);
        }
        QCOMPARE(shownItems(*f), remaining);
        // No later filter brings a deleted template back.
        typeText(f->FilterText, names[id - 1].left(3));
        QCOMPARE(shownItems(*f).size(), deleted ? 0 : 1);
        f->FilterText->clear();
        QCOMPARE(shownItems(*f), remaining);
    }

    // With no current row, deleting asks no question at all.
    void deleteNeedsAChosenItem()
    {
        auto f = makeDialog({QStringLiteral("Plate")}, {1});
        f->BitBtn4->show();
        f->BitBtn4->click();
        QVERIFY(prompts->asked.isEmpty());
    }

    // Dropping sabloni_stavke makes the item delete fail after the template delete has run inside
    // the open transaction.
    void failedDeleteCommitsNothing()
    {
        const QString db = dir->database();
        testdb::exec(db, QStringLiteral("insert into sabloni (id, naziv) values (1, 'Plate')"));
        testdb::exec(db, QStringLiteral("drop table sabloni_stavke"));
        auto f = makeDialog({QStringLiteral("Plate")}, {1});
        f->Lista->setCurrentRow(0);
        // BitBtn4Click is called directly, so the DbError reaches the macro instead of passing
        // through a signal from the button.
        QVERIFY_THROWS_EXCEPTION(DbError, f->BitBtn4Click());
        QCOMPARE(prompts->messages().size(), 1);  // the question only
        QCOMPARE(shownItems(*f), QStringList{QStringLiteral("Plate")});
        // The first statement ran but nothing was committed.
        QCOMPARE(testdb::scalar(db, QStringLiteral("select count(*) from sabloni")), QStringLiteral("1"));
        // Rolls back the transaction the throw left open, before cleanup destroys the session.
        baza->Transakcije.rollback();
    }
};

QTEST_MAIN(TestFindObj)
#include "tst_FindObj.moc"
