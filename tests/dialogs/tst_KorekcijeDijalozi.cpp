// The two correction dialogs of the bulk edits on their own: captions and controls, the
// keys that move between fields, and when they close with which result.
#include "DialogTestHelpers.h"

#include "dialogs/TKorOpisa.h"
#include "dialogs/TKorPozivaNaBr.h"
#include "platform/widgets/EnterPressesButton.h"
#include "platform/widgets/LabeledEdit.h"
#include "platform/widgets/TJLabeledIntegerEdit.h"

#include "ScriptedPrompts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Shows the dialog modelessly and waits until it is the active window with its focus set.
void prikazi(QDialog &d)
{
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCoreApplication::processEvents();
}

}  // namespace

class TestKorekcijeDijalozi : public QObject
{
    Q_OBJECT
private slots:
    void opisKontrole()
    {
        TKorOpisa d;
        QCOMPARE(d.windowTitle(), QString("Korekcija opisa"));
        QCOMPARE(d.BitBtn1->text(), QString("&OK"));
        QCOMPARE(d.BitBtn2->text(), QString("&Close"));
        QCOMPARE(d.minimumSize(), d.maximumSize());
        for (QLineEdit *l : {d.sv1, d.sv2, d.sv3}) {
            QVERIFY(l->text().isEmpty());
            QVERIFY(!l->hasFrame());
        }
    }

    // Enter and Down go to the next control, Up to the previous one.
    void opisTasteri_data()
    {
        QTest::addColumn<QList<int>>("tasteri");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("opens on the first line") << QList<int>{} << "sv1";
        QTest::newRow("Enter") << QList<int>{Qt::Key_Return} << "sv2";
        QTest::newRow("Down, Down") << QList<int>{Qt::Key_Down, Qt::Key_Down} << "sv3";
        QTest::newRow("Enter from the last line to OK")
            << QList<int>{Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter} << "BitBtn1";
        QTest::newRow("Down, Up") << QList<int>{Qt::Key_Down, Qt::Key_Up} << "sv1";
    }
    void opisTasteri()
    {
        QFETCH(QList<int>, tasteri);
        QFETCH(QString, fokus);
        TKorOpisa d;
        prikazi(d);
        for (int taster : tasteri)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(taster));
        QCOMPARE(QApplication::focusWidget()->objectName(), fokus);
        QVERIFY(d.isVisible());  // Enter presses no button
    }

    void opisZatvaranje_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Close") << false;
        QTest::newRow("Escape") << true;
    }
    void opisZatvaranje()
    {
        QFETCH(bool, esc);
        TKorOpisa d;
        prikazi(d);
        d.sv1->setText("Nešto");
        if (esc)
            QTest::keyClick(d.sv1, Qt::Key_Escape);
        else
            d.BitBtn2->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), TKorOpisa::kZatvoren);
    }

    // OK clicked with the mouse while all lines are empty: the warning, the dialog stays
    // open and the first line has the focus again; a line of blanks is a purpose.
    void opisPrazan()
    {
        ScriptedPrompts prompts;
        TKorOpisa d;
        prikazi(d);
        d.sv2->setFocus();
        d.sv2->setText(QString());
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        QVERIFY(d.isVisible());
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].caption, QString("Greška"));
        QCOMPARE(prompts.asked[0].text, QString("Niste naveli opis uplate!"));
        QCOMPARE(prompts.asked[0].icon, Prompts::Icon::Warning);
        QCOMPARE(QApplication::focusWidget(), d.sv1);
        d.sv3->setText(" ");
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void pozivKontrole()
    {
        TKorPozivaNaBr d;
        QCOMPARE(d.BitBtn1->text(), QString("&Primeni"));
        QCOMPARE(d.mod_2->editLabel()->text(), QString("model"));
        QCOMPARE(d.poz_2->editLabel()->text(), QString("poziv na broj (odobrenje)"));
        QCOMPARE(d.mod_2->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QCOMPARE(d.findChildren<QPushButton *>().size(), 1);  // no cancel button
    }

    // On show the model field has the focus and is empty, whatever it held.
    void pozivPrikaz()
    {
        TKorPozivaNaBr d;
        d.mod_2->setValue(97);
        d.poz_2->setText("1");
        prikazi(d);
        QCOMPARE(QApplication::focusWidget(), d.mod_2);
        QCOMPARE(d.mod_2->text(), QString());
        QCOMPARE(d.mod_2->value(), 0);
        QTest::keyClick(d.mod_2, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d.poz_2);
        QTest::keyClick(d.poz_2, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), d.mod_2);
        QTest::keyClick(d.mod_2, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), d.poz_2);
    }

    // A model field left with a text that is no whole number says so and keeps the focus;
    // "Primeni" does not take it.
    void pozivNeispravanModel()
    {
        ScriptedPrompts prompts;
        TKorPozivaNaBr d;
        prikazi(d);
        typeText(d.mod_2, "-");
        d.poz_2->setText("123");
        QTest::keyClick(d.mod_2, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), d.mod_2);
        QCOMPARE(prompts.messages(), QStringList{"- is not a valid number"});
        d.BitBtn1->click();
        QVERIFY(d.isVisible());
        d.mod_2->clear();
        typeText(d.mod_2, "97");
        d.BitBtn1->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.mod_2->value(), 97);
    }

    // "Primeni" pressed while the model field holds a text that is no model (a number out
    // of range too): the message, once; the dialog stays open with the focus in the field
    // and the text as typed. Clicked with the mouse, the field loses the focus before
    // "Primeni" runs; its shortcut Alt+P presses it with the focus still in the field.
    void pozivModelNijeBrojNaPrimeni_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("mouse");
        for (bool mouse : {true, false}) {
            const char *how = mouse ? "clicked" : "Alt+P";
            QTest::addRow("above the range, %s", how) << "2147483648" << mouse;
            QTest::addRow("below the range, %s", how) << "-2147483649" << mouse;
            QTest::addRow("a lone minus, %s", how) << "-" << mouse;
        }
    }
    void pozivModelNijeBrojNaPrimeni()
    {
        QFETCH(QString, typed);
        QFETCH(bool, mouse);
        ScriptedPrompts prompts;
        TKorPozivaNaBr d;
        prikazi(d);
        d.poz_2->setText("123");
        typeText(d.mod_2, typed);
        QCOMPARE(d.mod_2->text(), typed);
        if (mouse)
            QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        else
            QTest::keyClick(d.mod_2, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(!prompts.messages().isEmpty());
        QTest::qWait(50);
        QCOMPARE(prompts.messages(), QStringList{typed + " is not a valid number"});
        QVERIFY(d.isVisible());
        QVERIFY(d.result() != QDialog::Accepted);
        QCOMPARE(QApplication::focusWidget(), d.mod_2);
        QCOMPARE(d.mod_2->text(), typed);
    }

    // "Primeni" is ignored while the reference is empty; closing the window cancels.
    void pozivBezPoziva()
    {
        TKorPozivaNaBr d;
        prikazi(d);
        typeText(d.mod_2, "97");
        d.BitBtn1->click();
        QVERIFY(d.isVisible());
        d.close();
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    // Walking the fields with Enter ends on "Primeni", and Enter there presses it (as the
    // program's event filter makes every focused button do); the fields' Enter does not.
    void pozivEnterDoDugmeta()
    {
        EnterPressesButton enter;
        qApp->installEventFilter(&enter);
        TKorPozivaNaBr d;
        prikazi(d);
        typeText(d.mod_2, "97");
        QTest::keyClick(d.mod_2, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), d.poz_2);
        typeText(d.poz_2, "123");
        QTest::keyClick(d.poz_2, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), d.BitBtn1);
        QVERIFY(d.isVisible());
        QTest::keyClick(d.BitBtn1, Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.poz_2->text(), QString("123"));
    }
};

QTEST_MAIN(TestKorekcijeDijalozi)
#include "tst_KorekcijeDijalozi.moc"
