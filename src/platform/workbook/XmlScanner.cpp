/*
 * Implements the pull loop behind XmlScanner. next() advances m_pos over the byte range and skips
 * comments, processing instructions and other "<!" or "<?" constructs. It returns one token per
 * call and leaves the name, attributes and text as views into the caller's bytes, which each later
 * call may replace. A self-closing tag yields Start and sets m_pendingEnd, so the following call
 * yields End without reading. With moreFollows, a token that reaches the end is withheld: cutOff
 * rewinds to its start so that consumed() marks where to resume.
 */
#include "platform/workbook/XmlScanner.h"

#include <algorithm>
#include <cstring>

namespace workbook {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Returns the first occurrence of `what` in [from, end), or `end` when there is none. memchr jumps
// to each candidate first byte and memcmp checks the whole pattern, so searching "]]>" in "]]]>"
// fails at index 0 and matches at index 1.
const char *find(const char *from, const char *end, const char *what)
{
    const size_t n = std::strlen(what);
    for (const char *p = from; p + n <= end; ++p) {
        p = static_cast<const char *>(std::memchr(p, what[0], size_t(end - p)));
        // A candidate too close to `end` to hold the whole pattern means no later one can either.
        if (!p || p + n > end)
            return end;
        if (std::memcmp(p, what, n) == 0)
            return p;
    }
    return end;
}

// Appends raw UTF-8 bytes to `out`. It copies the bytes only when a CR must be rewritten:
// "a\r\nb\rc" becomes "a\nb\nc".
void appendUtf8(QString &out, QByteArrayView raw)
{
    if (raw.isEmpty())
        return;
    if (raw.contains('\r')) {  // XML line ends: CR LF and a lone CR read as LF
        QByteArray n = raw.toByteArray();
        n.replace("\r\n", "\n").replace('\r', '\n');
        out += QString::fromUtf8(n);
    } else {
        out += QString::fromUtf8(raw);
    }
}

}  // namespace

XmlScanner::XmlScanner(QByteArrayView xml, bool moreFollows)
    : m_begin(xml.constData()), m_pos(m_begin), m_end(m_begin + xml.size()), m_moreFollows(moreFollows)
{}

// Strips everything up to the last ':', so "a:b:c" gives "c"; a name with no colon is returned
// unchanged.
QByteArrayView XmlScanner::localName(QByteArrayView qualified)
{
    // Names are short: a plain walk back is faster than a search.
    for (qsizetype i = qualified.size() - 1; i >= 0; --i)
        if (qualified[i] == ':')
            return qualified.sliced(i + 1);
    return qualified;
}

// Searches linearly through the attributes of the last start tag; when a local name repeats, the
// first one wins.
QByteArrayView XmlScanner::attribute(QByteArrayView localName) const
{
    for (const auto &a : m_attributes)
        if (a.first.size() == localName.size() && std::equal(a.first.begin(), a.first.end(), localName.begin()))
            return a.second;
    return QByteArrayView();
}

// Pinning m_end to `start` makes every later call return End_of_document at once and keeps
// consumed() at the token's first byte.
XmlScanner::Token XmlScanner::cutOff(const char *start)
{
    m_pos = start;
    m_end = start;  // the next call ends there too
    return Token::End_of_document;
}

XmlScanner::Token XmlScanner::next()
{
    // m_name still holds the self-closing tag's name, so this End reports the same element.
    if (m_pendingEnd) {
        m_pendingEnd = false;
        return Token::End;
    }
    for (;;) {
        if (m_pos >= m_end)
            return Token::End_of_document;
        const char *const start = m_pos;
        if (*m_pos != '<') {
            const char *lt = static_cast<const char *>(std::memchr(m_pos, '<', size_t(m_end - m_pos)));
            // In a partial piece, text with no following '<' may continue in the next piece. In
            // the final piece it runs to the end.
            if (!lt) {
                if (m_moreFollows)
                    return cutOff(start);
                lt = m_end;
            }
            m_text = QByteArrayView(m_pos, lt - m_pos);
            m_pos = lt;
            m_cdata = false;
            return Token::Text;
        }
        const char *p = m_pos + 1;
        if (p < m_end && (*p == '?' || *p == '!')) {
            if (m_end - p >= 8 && std::memcmp(p, "![CDATA[", 8) == 0) {
                const char *close = find(p + 8, m_end, "]]>");
                // An unterminated CDATA section in the final piece is given as text up to the end.
                if (close == m_end && m_moreFollows)
                    return cutOff(start);
                m_text = QByteArrayView(p + 8, close - (p + 8));
                m_pos = close == m_end ? m_end : close + 3;
                m_cdata = true;
                return Token::Text;
            }
            // A comment ends at "-->" after its "<!--", a processing instruction at "?>",
            // anything else from "<!" at the next '>'.
            const bool comment = m_end - p >= 3 && std::memcmp(p, "!--", 3) == 0;
            const char *const ending = comment ? "-->" : *p == '?' ? "?>" : ">";
            const char *close = find(comment ? p + 3 : p + 1, m_end, ending);
            if (close == m_end && m_moreFollows)
                return cutOff(start);
            m_pos = close == m_end ? m_end : close + std::strlen(ending);
            continue;
        }
        const bool endTag = p < m_end && *p == '/';
        if (endTag)
            ++p;
        const char *nameStart = p;
        // A name stops at whitespace, '>' or '/', so "<br/>" gives the name "br".
        while (p < m_end && !isSpace(*p) && *p != '>' && *p != '/')
            ++p;
        m_name = localName(QByteArrayView(nameStart, p - nameStart));
        if (endTag) {
            const char *gt = static_cast<const char *>(std::memchr(p, '>', size_t(m_end - p)));
            if (!gt && m_moreFollows)
                return cutOff(start);
            m_pos = gt ? gt + 1 : m_end;
            return Token::End;
        }
        m_attributes.clear();
        for (;;) {
            while (p < m_end && isSpace(*p))
                ++p;
            if (p >= m_end) {
                if (m_moreFollows)
                    return cutOff(start);
                m_pos = m_end;
                return Token::Start;
            }
            if (*p == '>') {
                m_pos = p + 1;
                return Token::Start;
            }
            // For "<a x='1'/>", the scan resumes after '>' and the End for "a" is queued.
            if (*p == '/') {
                const char *gt = static_cast<const char *>(std::memchr(p, '>', size_t(m_end - p)));
                if (!gt && m_moreFollows)
                    return cutOff(start);
                m_pos = gt ? gt + 1 : m_end;
                m_pendingEnd = true;
                return Token::Start;
            }
            const char *an = p;
            while (p < m_end && *p != '=' && !isSpace(*p) && *p != '>' && *p != '/')
                ++p;
            const QByteArrayView attrName = localName(QByteArrayView(an, p - an));
            // Skips both spaces and '=', so a value still follows after "x = '1'".
            while (p < m_end && (isSpace(*p) || *p == '='))
                ++p;
            if (p >= m_end || (*p != '"' && *p != '\''))
                continue;  // an attribute without a value: leave it out (or cut off: see above)
            const char quote = *p++;
            const char *vs = p;
            // Only the same quote closes the value, so "x=\"it's\"" keeps the apostrophe.
            const char *ve = static_cast<const char *>(std::memchr(p, quote, size_t(m_end - p)));
            if (!ve) {
                if (m_moreFollows)
                    return cutOff(start);
                ve = m_end;
            }
            m_attributes.emplace_back(attrName, QByteArrayView(vs, ve - vs));
            p = ve < m_end ? ve + 1 : m_end;
        }
    }
}

// Copies the text between '&' ... ';' spans unchanged and replaces each span: "a&lt;b&#x41;"
// becomes "a<bA".
QString XmlScanner::decode(QByteArrayView raw)
{
    QString out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype amp = raw.indexOf('&', from);
        if (amp < 0) {
            appendUtf8(out, raw.sliced(from));
            return out;
        }
        appendUtf8(out, raw.sliced(from, amp - from));
        const qsizetype semi = raw.indexOf(';', amp);
        // An '&' with no later ';' is kept as written, together with the rest of the text.
        if (semi < 0) {
            appendUtf8(out, raw.sliced(amp));
            return out;
        }
        const QByteArrayView e = raw.sliced(amp + 1, semi - amp - 1);
        if (e == "amp")
            out += QLatin1Char('&');
        else if (e == "lt")
            out += QLatin1Char('<');
        else if (e == "gt")
            out += QLatin1Char('>');
        else if (e == "quot")
            out += QLatin1Char('"');
        else if (e == "apos")
            out += QLatin1Char('\'');
        else if (e.startsWith('#')) {
            bool ok = false;
            // "&#x41;" parses "41" in base 16 to 65. If the digits do not parse, as in "&#;" or
            // "&#xZ;", ok stays false and the reference is dropped.
            const uint code = e.size() > 1 && (e[1] == 'x' || e[1] == 'X') ? e.sliced(2).toUInt(&ok, 16)
                                                                           : e.sliced(1).toUInt(&ok, 10);
            if (ok) {
                const char32_t c = char32_t(code);
                out += QString::fromUcs4(&c, 1);
            }
        } else {
            appendUtf8(out, raw.sliced(amp, semi - amp + 1));  // unknown: kept as written
        }
        from = semi + 1;
    }
}

}  // namespace workbook
