// The distinct texts of a workbook in the order they were first met, looked up by their
// UTF-8 bytes. A sheet of 65535 orders meets some 1.2 million texts, a few hundred
// thousand of them distinct: the bytes lie in one block and the lookup is an open-addressed
// table of hashes and positions, so a text met before costs a hash and one comparison.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace workbook {

class SharedStringTable
{
public:
    // The position of the text, added when it is new.
    quint32 add(QByteArrayView utf8);

    quint32 size() const { return quint32(m_spans.size()); }
    // The UTF-8 bytes of all texts together.
    qsizetype byteCount() const { return m_bytes.size(); }
    QByteArrayView utf8(quint32 i) const
    {
        const Span &s = m_spans[i];
        return QByteArrayView(m_bytes.constData() + s.offset, s.size);
    }
    QString text(quint32 i) const { return QString::fromUtf8(utf8(i)); }
    // Whether text i holds a line feed.
    bool wraps(quint32 i) const { return m_spans[i].wraps; }

private:
    struct Span
    {
        qsizetype offset;
        qsizetype size;
        bool wraps;
    };
    void grow();

    QByteArray m_bytes;
    std::vector<Span> m_spans;
    // hash (high 32 bits) and position + 1 (low 32 bits); 0 is a free slot
    std::vector<quint64> m_slots;
};

}  // namespace workbook
