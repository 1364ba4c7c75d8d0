#include "platform/workbook/SharedStringTable.h"

#include <QHashFunctions>
#include <cstring>

namespace workbook {

namespace {

quint32 hashOf(QByteArrayView utf8) { return quint32(qHash(utf8, 0x9E3779B9u)); }

}  // namespace

quint32 SharedStringTable::add(QByteArrayView utf8)
{
    if (m_spans.size() * 2 >= m_slots.size())
        grow();
    const quint32 hash = hashOf(utf8);
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const quint64 slot = m_slots[i];
        if (slot == 0) {
            const quint32 position = quint32(m_spans.size());
            m_spans.push_back(
                {m_bytes.size(), utf8.size(), std::memchr(utf8.data(), '\n', size_t(utf8.size())) != nullptr});
            m_bytes.append(utf8);
            m_slots[i] = (quint64(hash) << 32) | (position + 1);
            return position;
        }
        if (quint32(slot >> 32) == hash) {
            const quint32 position = quint32(slot) - 1;
            if (this->utf8(position) == utf8)
                return position;
        }
    }
}

void SharedStringTable::grow()
{
    std::vector<quint64> table(std::max<size_t>(1024, m_slots.size() * 2), 0);
    const size_t mask = table.size() - 1;
    for (quint64 slot : m_slots) {
        if (slot == 0)
            continue;
        size_t i = size_t(slot >> 32) & mask;
        while (table[i] != 0)
            i = (i + 1) & mask;
        table[i] = slot;
    }
    m_slots.swap(table);
}

}  // namespace workbook
