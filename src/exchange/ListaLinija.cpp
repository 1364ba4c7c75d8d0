/*
 * Builds an export file's bytes line by line, each line followed by CR LF, and counts the finished
 * lines. Given an output, it hands the bytes on in blocks and adds up how many it has handed on,
 * so that positions are still counted from the file's start. Blank lines can be reserved for later
 * filling, either in the buffer or, once their bytes are handed on, through the write-in-place
 * callback. Fajl wraps WholeFile and turns its write errors into IzvozGreska naming the file. Each
 * save ends with zavrsi, after the last block.
 */
#include "exchange/ListaLinija.h"

#include "exchange/IzvozGreska.h"
#include "platform/WholeFile.h"

#include <cstring>
#include <optional>

namespace {

// Blocks are handed on once the held bytes reach 1 << 20 = 1048576.
constexpr qsizetype kBlok = 1 << 20;

class Fajl
{
public:
    explicit Fajl(const QString &ime) : m_ime(ime)
    {
        // Opening also goes through izvrsi, so an opening error gets the same message as a write
        // error.
        izvrsi([&] { m_fajl.emplace(ime); });
    }
    void pisi(const QByteArray &b)
    {
        izvrsi([&] { m_fajl->write(b); });
    }
    void pisiNa(qint64 pozicija, QByteArrayView b)
    {
        izvrsi([&] { m_fajl->writeAt(pozicija, b); });
    }
    void zavrsi()
    {
        izvrsi([&] { m_fajl->commit(); });
    }

private:
    template <class Korak>
    void izvrsi(Korak korak) const
    {
        try {
            korak();
        } catch (const FileWriteError &e) {
            throw IzvozGreska(QStringLiteral("Fajl \"%1\" ne može da se snimi: %2").arg(m_ime, e.reason()));
        }
    }
    std::optional<WholeFile> m_fajl;  // its destructor throws the unfinished copy away
    QString m_ime;
};

}  // namespace

ListaLinija::ListaLinija(Izlaz izlaz, UpisNaMesto upisNaMesto)
    : m_izlaz(std::move(izlaz)), m_upisNaMesto(std::move(upisNaMesto))
{
    // The buffer passes kBlok only by the lines finished since the last check, and resize(0) in
    // isprazni keeps this capacity between blocks.
    m_bajtovi.reserve(kBlok + 64 * 1024);
}

void ListaLinija::krajLinije()
{
    m_bajtovi.append("\r\n", 2);
    zavrseneLinije(1);
}

void ListaLinija::zavrseneLinije(int broj)
{
    m_broj += broj;
    // Blocks are handed on only here, at line ends, so a line still being built through linija()
    // is never split between two blocks.
    if (m_izlaz && m_bajtovi.size() >= kBlok)
        isprazni();
}

void ListaLinija::dodaj(QByteArrayView linija)
{
    m_bajtovi.append(linija);
    krajLinije();
}

qint64 ListaLinija::ostaviLinije(int broj, qsizetype duzina)
{
    // With 3000000 bytes handed on and 500 held, this gives 3000500.
    const qint64 pozicija = m_predato + m_bajtovi.size();
    for (int i = 0; i < broj; ++i) {
        m_bajtovi.append(duzina, ' ');
        krajLinije();
    }
    return pozicija;
}

void ListaLinija::popuniLinije(qint64 pozicija, QByteArrayView bajtovi)
{
    if (pozicija >= m_predato) {
        // Continuing that example, an offset of 500 into the held bytes.
        const qsizetype od = qsizetype(pozicija - m_predato);
        Q_ASSERT(od + bajtovi.size() <= m_bajtovi.size());
        std::memcpy(m_bajtovi.data() + od, bajtovi.data(), size_t(bajtovi.size()));
        return;
    }
    isprazni();  // the room lies wholly in what has been handed on
    m_upisNaMesto(pozicija, bajtovi);
}

void ListaLinija::isprazni()
{
    // Without an output the bytes stay held for bajtovi() and linije(), and no empty block is
    // handed on.
    if (!m_izlaz || m_bajtovi.isEmpty())
        return;
    m_izlaz(m_bajtovi);
    m_predato += m_bajtovi.size();
    m_bajtovi.resize(0);  // keeps the capacity
}

QByteArrayList ListaLinija::linije() const
{
    QByteArrayList out;
    out.reserve(m_broj);
    qsizetype pocetak = 0;
    // For "ab\r\ncd\r\n" this gives "ab" and "cd": the loop stops at the end, so the last CR LF
    // adds no empty line.
    while (pocetak < m_bajtovi.size()) {
        const qsizetype kraj = m_bajtovi.indexOf("\r\n", pocetak);
        if (kraj < 0) {
            // A line built through linija() whose krajLinije() has not come yet.
            out.append(m_bajtovi.sliced(pocetak));
            break;
        }
        out.append(m_bajtovi.mid(pocetak, kraj - pocetak));
        pocetak = kraj + 2;
    }
    return out;
}

void SnimiListu(const ListaLinija &lista, const QString &fileName)
{
    Fajl f(fileName);
    f.pisi(lista.bajtovi());
    f.zavrsi();
}

void SnimiListu(const QString &fileName, const std::function<void(ListaLinija &)> &pisi)
{
    Fajl f(fileName);
    ListaLinija lista([&f](const QByteArray &b) { f.pisi(b); },
                      [&f](qint64 pozicija, QByteArrayView b) { f.pisiNa(pozicija, b); });
    pisi(lista);
    // Hands on the last, smaller block, which would otherwise miss the commit.
    lista.isprazni();
    f.zavrsi();
}
