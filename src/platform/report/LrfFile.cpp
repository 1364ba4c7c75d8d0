/*
 * Reads template XML with a pull reader into ReportPage objects. The root must be LazReport, each
 * Page child becomes a page, and that page's Band, Memo and Line children become its objects, each
 * built from its own attributes. An absent attribute takes a default, while one that is present
 * but malformed throws ReportError. The message carries the source and the reader's current line.
 */
#include "platform/report/LrfFile.h"

#include "platform/report/ReportError.h"

#include <QXmlStreamReader>

namespace lrf {

namespace {

// Single use: pages() consumes the one stream reader opened over the bytes.
class Reader
{
public:
    Reader(const QByteArray &xml, const QString &source) : m_xml(xml), m_source(source) {}

    std::vector<ReportPage> pages()
    {
        std::vector<ReportPage> out;
        // The first start element must be the root; a document with any other root fails here.
        if (!m_xml.readNextStartElement() || m_xml.name() != QLatin1String("LazReport"))
            fail(QStringLiteral("nije šablon izveštaja (nema elementa LazReport)"));
        // Top-level children other than Page are skipped along with their contents. By contrast,
        // an unknown child inside a Page fails.
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("Page"))
                out.push_back(page());
            else
                m_xml.skipCurrentElement();
        }
        // readNextStartElement returns false both at the end and on malformed XML, so only this
        // check turns a parse error into a ReportError.
        if (m_xml.hasError())
            fail(m_xml.errorString());
        if (out.empty())
            fail(QStringLiteral("šablon nema nijednu stranicu"));
        return out;
    }

private:
    // The line is wherever the reader stands, which is the element being read when an attribute is
    // at fault.
    [[noreturn]] void fail(const QString &why) const
    {
        throw ReportError(
            QStringLiteral("Šablon izveštaja \"%1\", red %2: %3").arg(m_source).arg(m_xml.lineNumber()).arg(why));
    }

    double number(const char *name, double fallback) const
    {
        const QStringView text = m_xml.attributes().value(QLatin1String(name));
        if (text.isEmpty())
            return fallback;
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("atribut %1 nije broj: \"%2\"").arg(QLatin1String(name), text.toString()));
        return v;
    }
    // Unlike number(), a present but empty attribute returns the empty text, not the fallback.
    QString text(const char *name, const QString &fallback = QString()) const
    {
        const QXmlStreamAttributes a = m_xml.attributes();
        return a.hasAttribute(QLatin1String(name)) ? a.value(QLatin1String(name)).toString() : fallback;
    }
    // Absent or empty gives the fallback, and "1" or "true" in any case gives true. Any other
    // text, such as "yes", silently gives false.
    bool flag(const char *name, bool fallback) const
    {
        const QString t = text(name);
        return t.isEmpty() ? fallback
                           : (t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    }

    // Shared by all three object kinds; every attribute has a default, and visibility defaults to
    // shown.
    void geometry(ReportView &v) const
    {
        v.Name = text("name");
        v.Left = number("left", 0);
        v.Top = number("top", 0);
        v.Width = number("width", 0);
        v.Height = number("height", 0);
        v.Visible = flag("visible", true);
    }

    ReportPage page()
    {
        ReportPage p;
        const QString orientation = text("orientation", QStringLiteral("portrait"));
        if (orientation != QLatin1String("portrait") && orientation != QLatin1String("landscape"))
            fail(QStringLiteral("nepoznata orijentacija \"%1\"").arg(orientation));
        // Without width and height the page takes the size of its paper code. Width and height
        // both above 0 override the code.
        p.changePaper(int(number("paper", 9)), int(number("width", 0)), int(number("height", 0)),
                      orientation == QLatin1String("landscape") ? ReportPage::Orientation::Landscape
                                                                : ReportPage::Orientation::Portrait);
        p.MarginLeft = number("marginLeft", 0);
        p.MarginTop = number("marginTop", 0);
        p.MarginRight = number("marginRight", 0);
        p.MarginBottom = number("marginBottom", 0);
        // Stops at the Page's end tag, which leaves the reader ready for the next sibling in
        // pages().
        while (m_xml.readNextStartElement()) {
            const QStringView kind = m_xml.name();
            if (kind == QLatin1String("Band"))
                p.add(band());
            else if (kind == QLatin1String("Memo"))
                p.add(memo());
            else if (kind == QLatin1String("Line"))
                p.add(line());
            else
                fail(QStringLiteral("nepoznat objekat <%1>").arg(kind.toString()));
        }
        return p;
    }

    std::unique_ptr<ReportView> band()
    {
        auto b = std::make_unique<ReportBandView>();
        geometry(*b);
        const QString type = text("type", QStringLiteral("MasterData"));
        // Only MarginData is... only MasterData bands are accepted; any other type fails rather
        // than being laid out wrongly.
        if (type != QLatin1String("MasterData"))
            fail(QStringLiteral("nepoznata vrsta trake \"%1\"").arg(type));
        // Skips the band's contents and end tag so the page loop resumes at the next sibling.
        m_xml.skipCurrentElement();
        return b;
    }

    std::unique_ptr<ReportView> memo()
    {
        auto m = std::make_unique<TfrMemoView>();
        geometry(*m);
        // Font and size fall back to the values the memo view already holds.
        m->FontName = text("font", m->FontName);
        m->FontSize = number("size", m->FontSize);
        m->Bold = flag("bold", false);
        m->WordWrap = flag("wrap", false);
        m->Frame = flag("frame", false);
        m->FrameWidth = number("frameWidth", 1);
        // Horizontal and vertical choices are combined, so align="center" with valign="bottom"
        // gives AlignHCenter|AlignBottom.
        Qt::Alignment h = Qt::AlignLeft, v = Qt::AlignTop;
        const QString align = text("align", QStringLiteral("left"));
        if (align == QLatin1String("right"))
            h = Qt::AlignRight;
        else if (align == QLatin1String("center"))
            h = Qt::AlignHCenter;
        else if (align != QLatin1String("left"))
            fail(QStringLiteral("nepoznato poravnanje \"%1\"").arg(align));
        const QString valign = text("valign", QStringLiteral("top"));
        if (valign == QLatin1String("center"))
            v = Qt::AlignVCenter;
        else if (valign == QLatin1String("bottom"))
            v = Qt::AlignBottom;
        else if (valign != QLatin1String("top"))
            fail(QStringLiteral("nepoznato poravnanje \"%1\"").arg(valign));
        m->Alignment = h | v;
        // The element's text becomes the memo, and reading it consumes the end tag. A child
        // element raises a reader error, which ends the enclosing loops and surfaces at the
        // hasError check in pages().
        m->setMemo(m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement));
        return m;
    }

    std::unique_ptr<ReportView> line()
    {
        auto l = std::make_unique<TfrLineView>();
        geometry(*l);
        l->LineWidth = number("lineWidth", 1);
        const QString style = text("style", QStringLiteral("solid"));
        if (style == QLatin1String("dash"))
            l->Style = Qt::DashLine;
        else if (style == QLatin1String("dot"))
            l->Style = Qt::DotLine;
        else if (style != QLatin1String("solid"))
            fail(QStringLiteral("nepoznat stil linije \"%1\"").arg(style));
        // Lines have no content; skipping moves the reader past the end tag.
        m_xml.skipCurrentElement();
        return l;
    }

    QXmlStreamReader m_xml;
    QString m_source;
};

}  // namespace

std::vector<ReportPage> read(const QByteArray &xml, const QString &source) { return Reader(xml, source).pages(); }

}  // namespace lrf
