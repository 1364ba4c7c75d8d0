// The Qt dialogs behind the prompts: a save dialog that may only pick a path in an
// existing folder refuses any other and comes back until the user picks one or cancels.
#include "platform/Prompts.h"

#include <QFileDialog>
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
        QVERIFY(QDir(m_dir.path()).mkpath("pod"));
        QFile fajl(m_dir.filePath("fajl.txt"));
        QVERIFY(fajl.open(QIODevice::WriteOnly));
        FileDialogRequest r;
        r.existingFolderOnly = samoPostojeci;
        const auto razlog = ::refusedSavePath(r, m_dir.filePath(putanja));
        QCOMPARE(razlog.has_value(), odbijena);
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
        QCOMPARE(
            vidjeno,
            (QStringList{"dialog", "Izvoz naloga: Folder \"" + m_dir.filePath("nema") + "\" ne postoji.", "dialog"}));
    }
};

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
