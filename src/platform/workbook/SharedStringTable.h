// The distinct texts of a workbook in the order they were first met, looked up by their
// UTF-8 bytes. A sheet of 65535 orders meets some 900,000 texts, about 150,000 of them
// distinct: the bytes lie one after another in one block, and the lookup is an
// open-addressed table whose slots hold a text's hash, position, place and size, so a text
// met before costs a hash, one slot and one comparison.
#pragma once

#include "platform/BigBuffer.h"

#include <QByteArrayView>
#include <vector>

namespace workbook {

class SharedStringTable
{
public:
    struct Text
    {
        quint32 position;
        bool wraps;  // holds a line feed
    };
    // The text's position, added when it is new.
    Text add(QByteArrayView utf8);

    quint32 size() const { return quint32(m_sizes.size()); }
    // Calls `f` with the UTF-8 bytes of every text, in position order.
    template <typename F>
    void forEach(F &&f) const
    {
        const char *p = m_bytes.data();
        for (quint32 n : m_sizes) {
            f(QByteArrayView(p, n));
            p += n;
        }
    }

private:
    struct Slot
    {
        quint32 hash;
        quint32 position;  // + 1; 0 is a free slot
        quint64 offset : 39;
        quint64 size : 24;
        quint64 wraps : 1;
    };
    void grow();

    BigBuffer m_bytes;
    std::vector<quint32> m_sizes;
    BigArray<Slot> m_slots;
};

}  // namespace workbook
