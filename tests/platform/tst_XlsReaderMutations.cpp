// Damaged .xls files, made from good ones by seeded mutations (cuts, flipped bytes, wild
// lengths, sector numbers and indexes, in the container and in the workbook stream): the
// reader ends every one with a WorkbookError or reads it, never crashing or hanging.
#include "platform/workbook/SheetReader.h"
#include "platform/workbook/XlsWorkbook.h"

#include "BiffBuilder.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A sheet with every kind of cell record, shared strings cut over CONTINUE records and a
// formula's text in a continued STRING record.
QByteArray sampleStream()
{
    QByteArray sst = biff::record(0x00FC,
                                  biff::u32(3) + biff::u32(3) + biff::text("prvi", false) + biff::u16(300) + char(0)
                                      + QByteArray(100, 'a'));
    sst += biff::record(0x003C, char(1) + QByteArray(400, 'b') + biff::text("treći", true));
    QByteArray cells = biff::labelSst(0, 0, 0) + biff::labelSst(0, 1, 1) + biff::labelSst(1, 0, 2);
    cells += biff::number(1, 1, 1500.25) + biff::number(1, 2, 45000, 16);
    cells += biff::record(0x027E, biff::u16(2) + biff::u16(0) + biff::u16(15) + biff::u32(0x000006E6));  // RK
    cells += biff::record(0x00BD,
                          biff::u16(2) + biff::u16(1) + biff::u16(15) + biff::u32(0x3FF00000) + biff::u16(15)
                              + biff::u32(0x000006E6) + biff::u16(2));  // MULRK
    cells += biff::record(0x0204, biff::u16(3) + biff::u16(0) + biff::u16(15) + biff::text("label", false));
    cells += biff::record(0x0205, biff::u16(3) + biff::u16(1) + biff::u16(15) + char(1) + char(0));
    cells += biff::formulaNumber(4, 0, 221) + biff::formulaOther(4, 1, 1, 1) + biff::formulaOther(4, 2, 2, 7);
    cells += biff::formulaOther(4, 3, 0) + biff::record(0x0207, biff::u16(20) + char(0) + "0123456789");
    cells += biff::record(0x003C, char(1) + QByteArray(20, 'c'));
    return biff::workbookStream(sst, cells);
}

}  // namespace

class TestXlsReaderMutations : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;

    // Reads the bytes as a file: a WorkbookError is a clean end, anything else fails.
    void read(const QByteArray &bytes, const char *what, int seed)
    {
        // Every round reuses this one path; Truncate drops the previous round's bytes, so a
        // shorter mutated file leaves no tail of a longer earlier one behind.
        const QString file = dir.filePath(QStringLiteral("m.xls"));
        {
            QFile f(file);
            // A failed QVERIFY or QCOMPARE only returns from read, so the loop in mutations checks
            // currentTestFailed after each round.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(bytes), bytes.size());
        }
        // Rows must arrive as 1, 2, 3 and so on, one step at a time; a skipped, repeated or
        // backward row, or more than 19 cells, throws a logic_error that ends in the QFAIL below.
        int expected = 1;
        try {
            workbook::readFirstSheet(file, 100000, 19, [&](int row, const std::vector<workbook::CellValue> &cells) {
                if (row != expected++ || cells.size() > 19)
                    throw std::logic_error("rows out of order or too wide");
                return true;
            });
        } catch (const workbook::WorkbookError &) {
        } catch (const std::exception &e) {
            // The seed alone fixes the mutation, so the data tag and seed in this message are
            // enough to replay the failing file.
            QFAIL(qPrintable(QStringLiteral("%1, seed %2: %3").arg(what).arg(seed).arg(e.what())));
        }
    }

    static QByteArray mutate(QByteArray b, QRandomGenerator &rng)
    {
        static const quint32 wild[] = {0,      1,          2,          0x7F,       0xFF,       0x1FFF,    0x2020,
                                       0xFFFF, 0x7FFFFFFF, 0xFFFFFFFC, 0xFFFFFFFD, 0xFFFFFFFE, 0xFFFFFFFF};
        // Between one and four changes per file; later ones act on what earlier ones left,
        // including a shortened array.
        const int changes = 1 + rng.bounded(4);
        // Stops once a cut at 0 has emptied the array, since there is no byte left to pick.
        for (int i = 0; i < changes && !b.isEmpty(); ++i) {
            const qsizetype at = rng.bounded(b.size());
            switch (rng.bounded(4)) {
            // Keeps bytes 0 to at-1, so a cut at 0 leaves nothing.
            case 0: b.truncate(at); break;
            // XOR with 1 to 255 always changes the byte, for example 0x41 ^ 0x01 gives 0x40,
            // whereas case 2 may write the same value back.
            case 1: b[at] = char(b[at] ^ (1 + rng.bounded(255))); break;
            case 2: b[at] = char(rng.bounded(256)); break;
            case 3: {
                const quint32 v = wild[rng.bounded(int(std::size(wild)))];
                // Writes the value low byte first and clips it at the end: with at two bytes
                // before the end, only the two low bytes are written.
                for (int k = 0; k < 4 && at + k < b.size(); ++k)
                    b[at + k] = char(v >> (8 * k));
                break;
            }
            }
        }
        return b;
    }

private slots:
    void mutations_data()
    {
        QTest::addColumn<QByteArray>("stream");  // mutated inside the container, when set
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("rounds");
        const QByteArray stream = sampleStream();
        // Here the workbook stream itself is mutated and a container is built around the result
        // afterwards, so the damage stays inside the stream.
        QTest::newRow("workbook stream") << stream << QByteArray() << 3000;
        QTest::newRow("file") << QByteArray() << biff::xlsFile(stream) << 1500;
        QTest::newRow("mini stream") << QByteArray() << biff::xlsFileWithMiniStream(stream) << 1500;
        // Texts of 5000, 8000, 11000 and 14000 characters, in 8-bit and wide letters by turns,
        // long enough to run across several records.
        workbook::XlsWorkbook w(QStringLiteral("Upit"));
        for (int r = 0; r < 4; ++r) {
            w.writeText(r, 0, QString(5000 + 3000 * r, QChar(r % 2 ? 0x0436 : 'x')));
            w.writeNumber(r, 1, r);
        }
        QTest::newRow("program's workbook") << QByteArray() << w.toBytes() << 300;
    }
    void mutations()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QByteArray, file);
        QFETCH(int, rounds);
        QElapsedTimer timer;
        timer.start();
        for (int seed = 1; seed <= rounds; ++seed) {
            // A fresh generator per seed makes each round depend only on its own seed, not on
            // earlier rounds.
            QRandomGenerator rng{quint32(seed)};
            if (!stream.isEmpty()) {
                const QByteArray s = mutate(stream, rng);
                // The container is chosen by the mutated stream's size, so a stream cut short is
                // wrapped as its new size calls for.
                read(s.size() < 4096 ? biff::xlsFileWithMiniStream(s) : biff::xlsFile(s), QTest::currentDataTag(),
                     seed);
            } else {
                read(mutate(file, rng), QTest::currentDataTag(), seed);
            }
            // Ends the loop at the first failing seed, so its message is the one reported.
            if (QTest::currentTestFailed())
                return;
        }
        // The time is only printed; no limit is checked.
        qInfo("%d files in %lld ms", rounds, timer.elapsed());
    }
};

QTEST_GUILESS_MAIN(TestXlsReaderMutations)
#include "tst_XlsReaderMutations.moc"
