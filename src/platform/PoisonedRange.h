// Under AddressSanitizer, bytes that may not be touched while this lives: those behind room
// sized in advance in an array, up to its capacity, so that a writer that runs past its
// room is reported, although the array would take the bytes silently. Without the
// sanitizer it does nothing.
#pragma once

#include <QByteArray>

#include <sanitizer/asan_interface.h>

class PoisonedRange
{
public:
    // The bytes of `bytes` past its first `room` (no more than its size), to the end of its
    // capacity.
    PoisonedRange(QByteArray &bytes, qsizetype room)
        : m_from(bytes.data() + room), m_size(size_t(bytes.size() + bytes.data_ptr().freeSpaceAtEnd() - room))
    {
        ASAN_POISON_MEMORY_REGION(m_from, m_size);
    }
    ~PoisonedRange() { ASAN_UNPOISON_MEMORY_REGION(m_from, m_size); }
    PoisonedRange(const PoisonedRange &) = delete;
    PoisonedRange &operator=(const PoisonedRange &) = delete;

private:
    char *m_from;
    size_t m_size;
};
