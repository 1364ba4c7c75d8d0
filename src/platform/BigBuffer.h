// Growable memory for lists of a million rows and files of tens of megabytes. The block is
// one mapping of its own, on huge pages where the system gives them; as it grows it moves,
// without copying (mremap), to a larger range on a huge-page boundary. Its pages are made
// resident a few megabytes ahead of use in one call each instead of one page fault per
// page: on a virtual machine a page fault can cost tens of microseconds, more than the row
// it holds. Only what has been written (and one step ahead of it) is resident. Under
// AddressSanitizer the bytes past the size are poisoned, so that a write past what was
// grown is reported as for a heap block.
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <sanitizer/asan_interface.h>

#include <cstring>
#include <type_traits>

class BigBuffer
{
public:
    BigBuffer() = default;
    ~BigBuffer();
    BigBuffer(BigBuffer &&other) noexcept;
    BigBuffer &operator=(BigBuffer &&other) noexcept;
    BigBuffer(const BigBuffer &) = delete;
    BigBuffer &operator=(const BigBuffer &) = delete;

    char *data() { return m_data; }
    const char *data() const { return m_data; }
    qsizetype size() const { return m_size; }
    qsizetype capacity() const { return m_capacity; }

    // Appends `n` bytes of unspecified content and returns where they start; earlier
    // pointers into the buffer may be invalid afterwards.
    char *grow(qsizetype n)
    {
        if (m_size + n > m_resident)
            return growFar(n);
        char *const at = m_data + m_size;
        m_size += n;
        ASAN_UNPOISON_MEMORY_REGION(at, size_t(n));
        return at;
    }
    // Appends a copy of `bytes`.
    void append(QByteArrayView bytes)
    {
        if (!bytes.isEmpty())
            std::memcpy(grow(bytes.size()), bytes.data(), size_t(bytes.size()));
    }
    // Grows (unspecified new bytes) or shrinks to `n` bytes.
    void resize(qsizetype n);
    // Empty, keeping the memory for the next fill.
    void clear()
    {
        ASAN_POISON_MEMORY_REGION(m_data, size_t(m_size));
        m_size = 0;
    }
    // Gives back the memory beyond the size.
    void squeeze();

private:
    // grow() beyond the resident pages.
    char *growFar(qsizetype n);
    void reserve(qsizetype n);
    void populate();

    char *m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
    qsizetype m_resident = 0;  // bytes from the start made resident ahead of use
};

// A growable array of trivially copyable values in a BigBuffer.
template <typename T>
class BigArray
{
    static_assert(std::is_trivially_copyable_v<T>);

public:
    qsizetype size() const { return m_buffer.size() / qsizetype(sizeof(T)); }
    bool isEmpty() const { return size() == 0; }
    qsizetype capacity() const { return m_buffer.capacity() / qsizetype(sizeof(T)); }
    T *data() { return reinterpret_cast<T *>(m_buffer.data()); }
    const T *data() const { return reinterpret_cast<const T *>(m_buffer.data()); }
    T &operator[](qsizetype i) { return data()[i]; }
    const T &operator[](qsizetype i) const { return data()[i]; }
    T *begin() { return data(); }
    T *end() { return data() + size(); }
    const T *begin() const { return data(); }
    const T *end() const { return data() + size(); }

    void append(const T &v) { std::memcpy(m_buffer.grow(sizeof(T)), &v, sizeof(T)); }
    void insert(qsizetype i, const T &v)
    {
        m_buffer.grow(sizeof(T));
        std::memmove(data() + i + 1, data() + i, size_t(size() - 1 - i) * sizeof(T));
        std::memcpy(data() + i, &v, sizeof(T));
    }
    void remove(qsizetype i, qsizetype n)
    {
        std::memmove(data() + i, data() + i + n, size_t(size() - i - n) * sizeof(T));
        m_buffer.resize(m_buffer.size() - n * qsizetype(sizeof(T)));
    }
    // Shrinks, or grows with elements of unspecified value.
    void resize(qsizetype n) { m_buffer.resize(n * qsizetype(sizeof(T))); }
    void clear() { m_buffer.clear(); }
    void squeeze() { m_buffer.squeeze(); }

private:
    BigBuffer m_buffer;
};
