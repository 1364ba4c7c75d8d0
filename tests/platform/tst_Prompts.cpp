// The Qt dialogs behind the prompts: a save dialog that may only pick a path in an
// existing folder refuses any other and comes back until the user picks one or cancels.
#include "platform/Prompts.h"

#include <QCalendarWidget>
#include <QFileDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestPrompts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void refusedSavePath_data()
    {
        QTest::addColumn<bool>("samoPostojeci");
        QTest::addColumn<QString>("putanja");  // under the test's folder
        QTest::addColumn<bool>("odbijena");
        // The path's folder decides each row. The test itself makes pod and fajl.txt, and nema
        // never exists.
        QTest::newRow("existing folder") << true << "izvoz.txt" << false;
        QTest::newRow("existing subfolder") << true << "pod/izvoz.txt" << false;
        QTest::newRow("missing folder") << true << "nema/izvoz.txt" << true;
        QTest::newRow("missing folder two levels deep") << true << "nema/ni/izvoz.txt" << true;
        QTest::newRow("a file taken for a folder") << true << "fajl.txt/izvoz.txt" << true;
        QTest::newRow("missing folder, not asked for") << false << "nema/izvoz.txt" << false;
    }
    void refusedSavePath()
    {
        QFETCH(bool, samoPostojeci);
        QFETCH(QString, putanja);
        QFETCH(bool, odbijena);
        // mkpath also succeeds when pod is left from an earlier row, and opening fajl.txt for
        // writing creates it, so every row starts from the same folder.
        QVERIFY(QDir(m_dir.path()).mkpath("pod"));
        QFile fajl(m_dir.filePath("fajl.txt"));
        QVERIFY(fajl.open(QIODevice::WriteOnly));
        FileDialogRequest r;
        r.existingFolderOnly = samoPostojeci;
        // The :: qualifier calls the free function rather than this slot of the same name. An
        // empty optional means the path is allowed.
        const auto razlog = ::refusedSavePath(r, m_dir.filePath(putanja));
        QCOMPARE(razlog.has_value(), odbijena);
        // The reason names the path's whole parent folder, so for nema/ni/izvoz.txt it names
        // nema/ni, not only the first missing level.
        if (odbijena)
            QCOMPARE(*razlog, QString("Folder \"%1\" ne postoji.").arg(QFileInfo(m_dir.filePath(putanja)).path()));
    }

    // The real dialog: a name in a missing folder is refused with a warning, then the
    // dialog is back and takes a name in an existing folder.
    void saveDialogRefusesAMissingFolder()
    {
        setPrompts(nullptr);
        const QString nema = m_dir.filePath("nema/izvoz.txt");
        const QString ima = m_dir.filePath("izvoz.txt");
        QStringList vidjeno;
        QTimer tajmer;
        // Every 10 ms the timer looks at the modal widget on top. The first file dialog seen gets
        // a name in the missing folder, and each later one a name in the existing folder. Each
        // warning box is recorded as title: text and closed.
        connect(&tajmer, &QTimer::timeout, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible()) {
                const bool prvi = !vidjeno.contains("dialog");
                vidjeno << "dialog";
                d->findChild<QLineEdit *>("fileNameEdit")->setText(prvi ? nema : ima);
                static_cast<QDialog *>(d)->accept();  // as the Save button does
            } else if (auto *m = qobject_cast<QMessageBox *>(w); m && m->isVisible()) {
                vidjeno << m->windowTitle() + ": " + m->text();
                m->accept();
            }
        });
        tajmer.start(10);
        FileDialogRequest r;
        r.title = "Izvoz naloga";
        r.directory = m_dir.path();
        r.existingFolderOnly = true;
        QCOMPARE(prompts().saveFileName(r), ima);
        // The expected order proves the warning came between two showings of the dialog and
        // carried the request's title as its own.
        QCOMPARE(
            vidjeno,
            (QStringList{"dialog", "Izvoz naloga: Folder \"" + m_dir.filePath("nema") + "\" ne postoji.", "dialog"}));
    }

    // The real calendar: its title and buttons, the day it opens on, and the day chosen
    // or none when cancelled.
    void calendarDialog_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Odustani") << false;
    }
    void calendarDialog()
    {
        QFETCH(bool, ok);
        setPrompts(nullptr);
        QStringList vidjeno;
        QTimer tajmer;
        // This runs once, because the timer stops at the first visible modal dialog. It records
        // the title, the button texts joined by |, the opening day, and whether the navigation bar
        // and day-name header show; QString::number of a bool gives 1.
        connect(&tajmer, &QTimer::timeout, [&] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            tajmer.stop();
            auto *cal = d->findChild<QCalendarWidget *>();
            QStringList dugmad;
            for (QPushButton *b : d->findChildren<QPushButton *>())
                dugmad << b->text();
            vidjeno << d->windowTitle() << dugmad.join('|') << cal->selectedDate().toString(Qt::ISODate)
                    << QString::number(cal->isNavigationBarVisible())
                    << QString::number(cal->horizontalHeaderFormat() != QCalendarWidget::NoHorizontalHeader);
            cal->setSelectedDate(QDate(2026, 5, 17));
            for (QPushButton *b : d->findChildren<QPushButton *>())
                if (b->text() == (ok ? "&OK" : "Odustani"))
                    b->click();
            // If the click did not close the dialog, it is rejected, so that calendar() still
            // returns and the comparisons report the difference.
            if (d->isVisible())
                d->reject();
        });
        tajmer.start(10);
        const std::optional<QDate> dan = prompts().calendar("Izbor datuma", QDate(2019, 1, 1));
        QCOMPARE(vidjeno, (QStringList{"Izbor datuma", "&OK|Odustani", "2019-01-01", "1", "1"}));
        // A cancelled dialog must give nullopt even though a day was selected before cancelling.
        QCOMPARE(dan, ok ? std::optional<QDate>(QDate(2026, 5, 17)) : std::nullopt);
    }
};

QTEST_MAIN(TestPrompts)
#include "tst_Prompts.moc"
