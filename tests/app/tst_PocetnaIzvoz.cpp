// "Izvoz u E-Nalog" from the order list's popup menu: the save dialog, the file and the messages.
#include "NaloziFixture.h"
#include "PocetnaProbe.h"

#include "ScriptedPrompts.h"

#include "app/MenijiNaloga.h"

#include <QMenu>
#include <QtTest>

using namespace nalozi_test;

class TestIzvozNaloga : public QObject
{
    Q_OBJECT
private slots:
    void exportFromThePopupMenu()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        // The payee contains a letter outside ASCII and an ampersand. Both are checked in the
        // written line.
        const int a = testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) {
                                             n.primalac = strana(QString::fromUtf8("Čačak & sin"));
                                             n.iznos = 1500.25;
                                         }));
        const int b = testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        auto w = prozor(dir);
        // The three orders have ids 1, 2 and 3 and are listed in that order.
        QCOMPARE(idovi(*w), (QList<int>{a, b, 3}));
        // The rows are selected in reverse order. The check on the first line shows that the file
        // follows the ids, not the selection order.
        selektuj(*w, {1, 0});
        // The popup's handler is called directly so that the menu entries are updated before their
        // state is read.
        w->PopupMenu1Popup();
        QVERIFY(ui(*w).meniji.MenuItem43->isEnabled());
        QCOMPARE(ui(*w).meniji.MenuItem44->text(), QString("ERSTE"));

        const QString fajl = dir.file("izvoz.txt");
        prompts.files.enqueue(fajl);
        ui(*w).meniji.MenuItem44->trigger();

        QCOMPARE(prompts.asked.first().kind, QString("save"));
        // The proposed file name begins with the text of the entry that was triggered.
        QCOMPARE(prompts.asked.first().request.proposedName, QString("ERSTE_20261214_103000"));
        QCOMPARE(prompts.messages(), QStringList{QString::fromUtf8("Export naloga je završen.")});
        const QByteArray text = dir.readFile("izvoz.txt");
        const QList<QByteArray> lines = text.split('\n');
        // Splitting two CR LF-terminated lines on '\n' gives three parts, the last one empty.
        QCOMPARE(lines.size(), 3);  // two orders, each line ending in CR LF
        QVERIFY(lines[0].endsWith('\r') && lines[1].endsWith('\r') && lines[2].isEmpty());
        // Each record has a fixed length of 181 bytes before its CR.
        QCOMPARE(lines[0].size(), 182);  // 181 bytes and the CR
        // The letter Č is written as plain C.
        QVERIFY2(lines[0].contains("Cacak & sin"), lines[0].constData());  // the lower id first
        QVERIFY(!text.contains("\xC4\x8C"));
    }

    void nothingSelected()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        auto w = prozor(dir);
        selektuj(*w, {});
        prompts.files.enqueue(dir.file("prazno.xml"));
        // The handler is called directly. With an empty selection it ends with this one message.
        w->MenuItem44Click(8);
        QCOMPARE(prompts.messages(), QStringList{"Niste selektovali nijedan nalog za export."});
    }
};

QTEST_MAIN(TestIzvozNaloga)
#include "tst_PocetnaIzvoz.moc"
