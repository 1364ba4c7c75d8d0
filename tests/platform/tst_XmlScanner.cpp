// The XML scanner on a part that arrives in pieces: wherever the first piece ends, the
// tokens it gives and then those of the rest are the tokens of the whole.
#include "platform/workbook/XmlScanner.h"

#include <QtTest>

using workbook::XmlScanner;

namespace {

// The tokens from the start of `xml` as text, and how many bytes they took.
QStringList tokens(QByteArrayView xml, bool moreFollows, qsizetype *consumed = nullptr)
{
    XmlScanner s(xml, moreFollows);
    QStringList out;
    for (;;) {
        switch (s.next()) {
        case XmlScanner::Token::Start:
            out << QStringLiteral("<%1 r=%2>").arg(QString::fromUtf8(s.name()), QString::fromUtf8(s.attribute("r")));
            break;
        case XmlScanner::Token::End: out << QStringLiteral("</%1>").arg(QString::fromUtf8(s.name())); break;
        case XmlScanner::Token::Text: out << QStringLiteral("'%1'").arg(s.text()); break;
        case XmlScanner::Token::End_of_document:
            if (consumed)
                *consumed = s.consumed();
            return out;
        }
    }
}

}  // namespace

class TestXmlScanner : public QObject
{
    Q_OBJECT
private slots:
    void cutAnywhere_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("among");  // tokens the whole must give
        QTest::newRow("tags, entities, CDATA")
            << QByteArray("<?xml version=\"1.0\"?>\n<!-- a <comment> --><x:row r='12' spans=\"1:3\">"
                          "<c r=\"A12\"/><c r=\"B12\" t=\"str\"><v>A &amp; B &#x17E;</v></c>"
                          "<c r=\"C12\"><v><![CDATA[<not a tag>]]></v></c></x:row>\r\ntail")
            << QStringList{"'A & B ž'", "'<not a tag>'"};
        // Markup that starts like a comment or declaration but is none ends at its '>'.
        QTest::newRow("malformed comment")
            << QByteArray("<!-x><row r='1'><v>5</v></row><!-><row r='2'/><!--><row r='3'/>--><row r='4'/>")
            << QStringList{"<row r=1>", "'5'", "<row r=2>", "<row r=4>"};
        QTest::newRow("processing instruction ending at once")
            << QByteArray("<?><row r='1'/>?><row r='2'/>") << QStringList{"<row r=2>"};
    }
    void cutAnywhere()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, among);
        const QStringList whole = tokens(xml, false);
        for (const QString &t : among)
            QVERIFY2(whole.contains(t), qPrintable(t + QStringLiteral(" not in ") + whole.join(' ')));
        for (qsizetype cut = 0; cut <= xml.size(); ++cut) {
            qsizetype taken = -1;
            QStringList pieces = tokens(QByteArrayView(xml).first(cut), true, &taken);
            QVERIFY2(taken >= 0 && taken <= cut, qPrintable(QStringLiteral("cut at %1: %2 taken").arg(cut).arg(taken)));
            pieces += tokens(QByteArrayView(xml).sliced(taken), false);
            QVERIFY2(pieces == whole, qPrintable(QStringLiteral("cut at %1: %2").arg(cut).arg(pieces.join(' '))));
        }
    }
};

QTEST_GUILESS_MAIN(TestXmlScanner)
#include "tst_XmlScanner.moc"
