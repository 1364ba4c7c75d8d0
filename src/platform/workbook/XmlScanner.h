// A small pull scanner over the UTF-8 bytes of an XML part, for the two parts of an
// .xlsx that grow with the sheet (the worksheet and the shared strings): it gives start
// tags with their attributes, end tags and text, and decodes the five named entities and
// character references. It checks no well-formedness beyond what it needs to find the
// next token, reads no DTD and expands no other entity. Element and attribute names are
// given without their namespace prefix ("x:row" is "row").
//
// QXmlStreamReader reads such parts at about 20 MB/s; a worksheet of 100000 rows holds
// some 60 MB of XML, which this scanner reads an order of magnitude faster.
//
// A part read in pieces is scanned with `moreFollows`: a token that runs into the end of
// the bytes at hand (a tag, comment or text not yet closed) is not given, and consumed()
// tells where it starts, so that it can be scanned again once the next piece is there.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstring>
#include <utility>
#include <vector>

namespace workbook {

// Whether a name read is `literal`: names are a few bytes and are compared millions of
// times in a sheet, in place rather than through a library call.
template <size_t N>
bool isName(QByteArrayView name, const char (&literal)[N])
{
    return name.size() == qsizetype(N - 1) && std::memcmp(name.data(), literal, N - 1) == 0;
}

class XmlScanner
{
public:
    enum class Token { Start, End, Text, End_of_document };

    explicit XmlScanner(QByteArrayView xml, bool moreFollows = false);

    Token next();

    // Start and End: the element's local name.
    QByteArrayView name() const { return m_name; }
    // Start: an attribute's raw value by local name (null when absent; values with
    // entities are decoded by decode()).
    QByteArrayView attribute(QByteArrayView localName) const;
    // Text: the raw text (decoded by text()).
    QString text() const { return m_cdata ? QString::fromUtf8(m_text) : decode(m_text); }
    // Text: the bytes as they stand when they need no decoding (no entity, no CR, not
    // CDATA); null otherwise.
    QByteArrayView plainText() const
    {
        return m_cdata || m_text.contains('&') || m_text.contains('\r') ? QByteArrayView() : m_text;
    }
    // The bytes taken by the tokens given so far.
    qsizetype consumed() const { return m_pos - m_begin; }

    // Entities and character references replaced, line ends normalised to LF.
    static QString decode(QByteArrayView raw);

private:
    static QByteArrayView localName(QByteArrayView qualified);

    // End_of_document for a token that starts at `start` and is cut off by the end.
    Token cutOff(const char *start);

    const char *m_begin;
    const char *m_pos;
    const char *m_end;
    bool m_moreFollows;
    QByteArrayView m_name;
    QByteArrayView m_text;
    std::vector<std::pair<QByteArrayView, QByteArrayView>> m_attributes;
    bool m_pendingEnd = false;  // a self-closing tag's end comes next
    bool m_cdata = false;  // the text is a CDATA section, taken as it stands
};

}  // namespace workbook
