#include "platform/BigBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <utility>

namespace {

constexpr qsizetype kLeast = 64 * 1024;
constexpr qsizetype kHuge = 2 * 1024 * 1024;  // a huge page
constexpr qsizetype kStep = 2 * kHuge;  // made resident ahead of use at most

qsizetype roundUp(qsizetype n, qsizetype to) { return (n + to - 1) / to * to; }

qsizetype roundToPages(qsizetype n)
{
    static const qsizetype page = qsizetype(sysconf(_SC_PAGESIZE));
    return roundUp(n, page);
}

// An unused address range of `n` bytes starting on a huge-page boundary, held by an
// inaccessible mapping until the block is placed there.
char *alignedRange(qsizetype n)
{
    void *p = mmap(nullptr, size_t(n + kHuge), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    char *const start = static_cast<char *>(p);
    char *const aligned = reinterpret_cast<char *>(roundUp(qsizetype(reinterpret_cast<quintptr>(start)), kHuge));
    if (aligned > start)
        munmap(start, size_t(aligned - start));
    munmap(aligned + n, size_t(start + n + kHuge - (aligned + n)));
    return aligned;
}

}  // namespace

BigBuffer::~BigBuffer()
{
    if (m_data) {
        ASAN_UNPOISON_MEMORY_REGION(m_data, size_t(m_capacity));  // for the next use of the addresses
        munmap(m_data, size_t(m_capacity));
    }
}

BigBuffer::BigBuffer(BigBuffer &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_capacity(std::exchange(other.m_capacity, 0)), m_resident(std::exchange(other.m_resident, 0))
{}

BigBuffer &BigBuffer::operator=(BigBuffer &&other) noexcept
{
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
    std::swap(m_capacity, other.m_capacity);
    std::swap(m_resident, other.m_resident);
    return *this;
}

void BigBuffer::reserve(qsizetype n)
{
    if (n <= m_capacity)
        return;
    // Huge pages: a block on a huge-page boundary, moved to another such boundary as it
    // grows, so that its huge pages move whole.
    const qsizetype capacity = roundToPages(std::max({n, 2 * m_capacity, kLeast}));
    char *const at = alignedRange(capacity);
    ASAN_UNPOISON_MEMORY_REGION(m_data, size_t(m_capacity));
    void *p = m_data
        ? mremap(m_data, size_t(m_capacity), size_t(capacity), MREMAP_MAYMOVE | MREMAP_FIXED, at)
        : mmap(at, size_t(capacity), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (p == MAP_FAILED) {
        munmap(at, size_t(capacity));
        throw std::bad_alloc();
    }
    m_data = static_cast<char *>(p);
    m_capacity = capacity;
    ASAN_POISON_MEMORY_REGION(m_data + m_size, size_t(m_capacity - m_size));
    if (capacity >= kHuge)
        madvise(m_data, size_t(capacity), MADV_HUGEPAGE);  // where the system has none, small pages
}

void BigBuffer::populate()
{
    if (m_size <= m_resident)
        return;
    // Ahead of the size by as much as is written already, one step at most, to a huge-page boundary.
    qsizetype end = m_size + std::clamp(m_size, kLeast, kStep);
    end = std::min(m_capacity, end >= kHuge ? roundUp(end, kHuge) : roundToPages(end));
#ifdef MADV_POPULATE_WRITE
    // Where the system cannot, the pages come one fault at a time.
    madvise(m_data + m_resident, size_t(end - m_resident), MADV_POPULATE_WRITE);
#endif
    m_resident = end;
}

char *BigBuffer::growFar(qsizetype n)
{
    const qsizetype at = m_size;
    reserve(m_size + n);
    m_size += n;
    ASAN_UNPOISON_MEMORY_REGION(m_data + at, size_t(n));
    populate();
    return m_data + at;
}

void BigBuffer::resize(qsizetype n)
{
    if (n > m_size) {
        grow(n - m_size);
    } else {
        ASAN_POISON_MEMORY_REGION(m_data + n, size_t(m_size - n));
        m_size = n;
    }
}

void BigBuffer::squeeze()
{
    if (!m_data)
        return;
    const qsizetype capacity = roundToPages(m_size);
    if (capacity == m_capacity)
        return;
    if (capacity == 0) {
        ASAN_UNPOISON_MEMORY_REGION(m_data, size_t(m_capacity));
        munmap(m_data, size_t(m_capacity));
        m_data = nullptr;
    } else {
        void *p = mremap(m_data, size_t(m_capacity), size_t(capacity), 0);  // shrinks in place
        if (p == MAP_FAILED)
            return;
        ASAN_UNPOISON_MEMORY_REGION(m_data + capacity, size_t(m_capacity - capacity));  // given back
    }
    m_capacity = capacity;
    m_resident = std::min(m_resident, capacity);
}
