// Stored texts split into lines: CR LF, a lone CR and a lone LF each end one line, and a
// line end after the last line adds no line; the three-line forms agree with the full split.
#include "platform/TextLines.h"

#include <QtTest>

class TestTextLines : public QObject
{
    Q_OBJECT
private slots:
    void split_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QByteArray>>("lines");
        using L = QList<QByteArray>;
        // An empty text has no lines at all, while a lone break makes one empty line.
        QTest::newRow("empty") << QByteArray() << L{};
        QTest::newRow("one line") << QByteArray("a") << L{"a"};
        QTest::newRow("final break adds nothing") << QByteArray("a\r\n") << L{"a"};
        QTest::newRow("lone break") << QByteArray("\n") << L{""};
        QTest::newRow("CR LF is one break") << QByteArray("a\r\nb") << L{"a", "b"};
        QTest::newRow("lone CR") << QByteArray("a\rb") << L{"a", "b"};
        QTest::newRow("lone LF") << QByteArray("a\nb") << L{"a", "b"};
        // LF followed by CR is not a pair: LF ends a, then CR ends an empty line.
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << L{"a", "", "b"};
        // The final CR LF adds nothing, but the one before it ends an empty third line.
        QTest::newRow("empty line kept") << QByteArray("a\r\nb\r\n\r\n") << L{"a", "b", ""};
        QTest::newRow("blanks kept") << QByteArray(" a \r\n\tb") << L{" a ", "\tb"};
        // There are four lines here, so the three-line forms must give the first three and drop
        // the rest.
        QTest::newRow("more than three") << QByteArray("1\n2\r3\r\n4\n") << L{"1", "2", "3", "4"};
        // CR and LF bytes never occur inside a multi-byte UTF-8 character, so splitting the bytes
        // keeps the letters whole.
        QTest::newRow("UTF-8") << QByteArray("Šabac\r\nĐurđa") << L{"Šabac", "Đurđa"};
    }
    void split()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<QByteArray>, lines);

        QList<QByteArray> all;
        for (QByteArrayView l : lineViews(text))
            all << l.toByteArray();
        QCOMPARE(all, lines);

        const QString unicode = QString::fromUtf8(text);
        const std::array<QByteArrayView, 3> bytes = threeLineViews(QByteArrayView(text));
        const std::array<QStringView, 3> views = threeLineViews(QStringView(unicode));
        const std::array<QString, 3> owned = threeLines(unicode);
        for (int i = 0; i < 3; ++i) {
            // The three-line forms return empty entries for lines past the text's count, so those
            // are compared with an empty text.
            const QByteArray expected = i < lines.size() ? lines[i] : QByteArray();
            QCOMPARE(bytes[i].toByteArray(), expected);
            QCOMPARE(views[i].toString(), QString::fromUtf8(expected));
            QCOMPARE(owned[i], QString::fromUtf8(expected));
        }
    }
};

QTEST_APPLESS_MAIN(TestTextLines)
#include "tst_TextLines.moc"
