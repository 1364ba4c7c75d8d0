/*
 * Rows are kept as a value and running number per row, plus a span table holding m_brojTekstova
 * spans per row that point into one shared byte buffer. dodaj grows the span table by one row and
 * has upisi append the texts. postavi points a row's spans at newly appended bytes. ukloni
 * compacts rows and spans in place.
 */
#include "data/RedoviRegistra.h"

#include <algorithm>
#include <stdexcept>

void RedoviRegistra::upisi(size_t prvi, std::span<const QByteArrayView> tekstovi)
{
    // A wrong count would shift the spans of every later row, so the count is checked before
    // anything is written.
    if (qsizetype(tekstovi.size()) != m_brojTekstova)
        throw std::logic_error("RedoviRegistra: wrong number of texts");
    size_t i = prvi;
    for (QByteArrayView t : tekstovi) {
        // Spans hold 32-bit offsets and lengths, so the buffer may never grow past UINT32_MAX
        // bytes.
        if (m_tekst.size() + t.size() > qsizetype(UINT32_MAX))
            throw std::length_error("RedoviRegistra: texts beyond 4 GB");
        m_rasponi[i++] = Raspon{quint32(m_tekst.size()), quint32(t.size())};
        m_tekst.append(t);
    }
}

void RedoviRegistra::dodaj(qint64 vrednost, std::span<const QByteArrayView> tekstovi)
{
    const size_t prvi = m_rasponi.size();
    m_rasponi.resize(prvi + size_t(m_brojTekstova));
    upisi(prvi, tekstovi);
    // The number is the count before the push plus 1, so the third row appended gets 3. ukloni
    // never renumbers, so removals leave gaps.
    m_redovi.push_back(Red{vrednost, qint32(m_redovi.size() + 1)});
}

void RedoviRegistra::postavi(int red, qint64 vrednost, std::span<const QByteArrayView> tekstovi)
{
    // The old texts stay in the buffer unused until the next fill.
    upisi(size_t(red) * size_t(m_brojTekstova), tekstovi);
    m_redovi[size_t(red)].vrednost = vrednost;
}

void RedoviRegistra::ukloni(const std::vector<int> &redovi)
{
    // cilj is the next slot to keep and sledeci the next entry of the sorted removal list; the
    // single pass relies on that order. Example: 5 rows, remove {1,3}: rows 0, 2 and 4 move to
    // slots 0, 1 and 2.
    size_t cilj = 0, sledeci = 0;
    const size_t k = size_t(m_brojTekstova);
    for (size_t red = 0; red < m_redovi.size(); ++red) {
        if (sledeci < redovi.size() && size_t(redovi[sledeci]) == red) {
            ++sledeci;
            continue;
        }
        if (cilj != red) {
            m_redovi[cilj] = m_redovi[red];
            std::copy_n(m_rasponi.begin() + ptrdiff_t(red * k), k, m_rasponi.begin() + ptrdiff_t(cilj * k));
        }
        ++cilj;
    }
    m_redovi.resize(cilj);
    // m_tekst is not shrunk, so the removed rows' bytes stay in it.
    m_rasponi.resize(cilj * k);
}
