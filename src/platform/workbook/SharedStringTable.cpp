/*
 * Interns UTF-8 texts. add() probes a linear open-addressed table of Slots by hash and appends
 * each new text's bytes to m_bytes and its length to m_sizes, so forEach() can walk them in order.
 * grow() rebuilds the table before it reaches half full.
 */
#include "platform/workbook/SharedStringTable.h"

#include <QHashFunctions>
#include <cstring>
#include <stdexcept>

namespace workbook {

namespace {

quint32 hashOf(QByteArrayView utf8) { return quint32(qHash(utf8, 0x9E3779B9u)); }

}  // namespace

SharedStringTable::Text SharedStringTable::add(QByteArrayView utf8)
{
    // Keeping the table at most half full guarantees a free slot, so the probe below ends. The
    // first call sees 0 >= 0 and grows to 1024 slots.
    if (qsizetype(size()) * 2 >= m_slots.size())
        grow();
    const quint32 hash = hashOf(utf8);
    // The slot count is 1024 doubled, always a power of two, so masking wraps the index.
    const qsizetype mask = m_slots.size() - 1;
    for (qsizetype i = hash & mask;; i = (i + 1) & mask) {
        Slot &slot = m_slots[i];
        if (slot.position == 0) {
            // These limits match the 24-bit size and 39-bit offset fields of Slot.
            if (utf8.size() >= (qsizetype(1) << 24) || m_bytes.size() >= (qsizetype(1) << 39) - utf8.size())
                throw std::length_error("shared string table full");
            const bool wraps = std::memchr(utf8.data(), '\n', size_t(utf8.size())) != nullptr;
            slot = {hash, size() + 1, quint64(m_bytes.size()), quint64(utf8.size()), wraps};
            m_bytes.append(utf8);
            m_sizes.push_back(quint32(utf8.size()));
            return {slot.position - 1, wraps};
        }
        if (slot.hash == hash && qsizetype(slot.size) == utf8.size()
            && std::memcmp(m_bytes.data() + slot.offset, utf8.data(), size_t(utf8.size())) == 0)
            return {slot.position - 1, bool(slot.wraps)};
    }
}

void SharedStringTable::grow()
{
    BigArray<Slot> table;
    table.resize(std::max<qsizetype>(1024, m_slots.size() * 2));
    // Zeroed slots have position 0, which marks each one free.
    std::memset(table.data(), 0, size_t(table.size()) * sizeof(Slot));
    const qsizetype mask = table.size() - 1;
    for (const Slot &slot : m_slots) {
        if (slot.position == 0)
            continue;
        qsizetype i = slot.hash & mask;
        while (table[i].position != 0)
            i = (i + 1) & mask;
        table[i] = slot;
    }
    m_slots = std::move(table);
}

}  // namespace workbook
