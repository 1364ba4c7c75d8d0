/*
 * A table model of the order list that keeps each row as a small fixed record, Red, and packs that
 * row's texts into one shared buffer, m_tekstovi. A row's texts are the payer, payee and currency
 * cells, then a text for each column whose value the record cannot hold (its zamene bit), each
 * preceded by a seven-bit length. Punjenje fills the model between beginResetModel and
 * endResetModel. The commands add, change and remove rows and keep any chosen sort. A changed row
 * gets its texts written anew at the buffer's end, and its old bytes count as waste until
 * sazmiTekstove rebuilds the buffer. Sorting builds an order from the cells' texts and moves the
 * rows in place.
 */
#include "data/NaloziModel.h"

#include "platform/NumberForms.h"

#include <QSet>
#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>

namespace {

const char *const kNaslovi[BrojKolonaNaloga] = {"Br.", "PLATILAC", "PRIMALAC", "ŠIF.PL.", "IZNOS", "DATUM", "VAL"};

// Marks a row without a date in Red::dan; no valid day is stored as this value.
constexpr qint32 kBezDatuma = std::numeric_limits<qint32>::min();
// The text cells; a row's texts are stored in this order, then the cells that show a
// text of their own, by column.
constexpr int kTekstualne[] = {KolonaPlatilac, KolonaPrimalac, KolonaValuta};
// Unused texts are dropped once they pass this size and the size of the used ones.
constexpr qsizetype kNajviseOtpada = 64 * 1024;

constexpr quint8 bit(int kolona) { return quint8(1u << kolona); }
constexpr bool tekstualna(int kolona)
{
    return kolona == KolonaPlatilac || kolona == KolonaPrimalac || kolona == KolonaValuta;
}

Qt::Alignment poravnanje(int kolona)
{
    switch (kolona) {
    case KolonaSifra:
    case KolonaDatum: return Qt::AlignCenter;
    case KolonaIznos: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A text's length before its bytes: seven bits a byte, the high bit set on all but the last.
qsizetype duzinaDuzine(quint64 n)
{
    qsizetype bajtova = 1;
    for (; n >= 0x80; n >>= 7)
        ++bajtova;
    return bajtova;
}

char *pisiDuzinu(char *p, quint64 n)
{
    for (; n >= 0x80; n >>= 7)
        *p++ = char((n & 0x7f) | 0x80);
    *p++ = char(n);
    return p;
}

char *pisiTekst(char *p, QByteArrayView tekst)
{
    p = pisiDuzinu(p, quint64(tekst.size()));
    if (!tekst.isEmpty())
        std::memcpy(p, tekst.data(), size_t(tekst.size()));
    return p + tekst.size();
}

// Reads back what pisiDuzinu wrote, low seven bits first, until a byte without the high bit; p
// must point at such a length.
const char *procitajDuzinu(const char *p, qsizetype &n)
{
    quint64 v = 0;
    int pomak = 0;
    uchar c;
    do {
        c = uchar(*p++);
        v |= quint64(c & 0x7f) << pomak;
        pomak += 7;
    } while (c & 0x80);
    n = qsizetype(v);
    return p;
}

void dodajBroj(QByteArray &b, qint64 broj)
{
    // Twenty characters hold any qint64 with its sign, so the result always fits in the 24.
    char znaci[24];
    const auto kraj = std::to_chars(znaci, znaci + sizeof znaci, broj).ptr;
    b.append(znaci, kraj - znaci);
}

}  // namespace

// The locale's group separator and decimal point are kept as UTF-8 for writing amounts.
NaloziModel::NaloziModel(const QLocale &lokal, QObject *parent)
    : QAbstractTableModel(parent), m_grupa(lokal.groupSeparator().toUtf8()), m_tacka(lokal.decimalPoint().toUtf8())
{}

int NaloziModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_redovi.size()); }

int NaloziModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : BrojKolonaNaloga; }

QVariant NaloziModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return tekst(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(poravnanje(index.column()));
    return {};
}

QVariant NaloziModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= BrojKolonaNaloga)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(kNaslovi[section]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(poravnanje(section));
    return {};
}

// ---- a row's texts -------------------------------------------------------------------

QByteArrayView NaloziModel::celija(const Red &r, int kolona) const
{
    // Walks from the row's start over the three text cells, then over the override cells in column
    // order, skipping each by its length until it reaches the wanted column; an empty view if that
    // column has no text of its own.
    const char *p = m_tekstovi.data() + r.tekstovi;
    qsizetype n = 0;
    for (int k : kTekstualne) {
        p = procitajDuzinu(p, n);
        if (k == kolona)
            return QByteArrayView(p, n);
        p += n;
    }
    for (int k = 0; k < BrojKolonaNaloga; ++k) {
        if (!(r.zamene & bit(k)))
            continue;
        p = procitajDuzinu(p, n);
        if (k == kolona)
            return QByteArrayView(p, n);
        p += n;
    }
    return {};
}

qsizetype NaloziModel::velicinaTekstova(const Red &r) const
{
    const char *const pocetak = m_tekstovi.data() + r.tekstovi;
    const char *p = pocetak;
    // The three fixed texts and one more for each set zamene bit.
    const int broj = 3 + std::popcount(unsigned(r.zamene));
    for (int i = 0; i < broj; ++i) {
        qsizetype n = 0;
        p = procitajDuzinu(p, n) + n;
    }
    return p - pocetak;
}

NaloziModel::Celije NaloziModel::kopijaTekstova(const Red &r) const
{
    Celije c;
    for (int k = 0; k < BrojKolonaNaloga; ++k)
        if (tekstualna(k) || (r.zamene & bit(k)))
            c[size_t(k)] = celija(r, k).toByteArray();
    return c;
}

void NaloziModel::upisiTekstove(Red &r, const Celije &c)
{
    // Which cells get a text depends on zamene as it is now, so a change must set its bits before
    // this runs, as postaviSifruIDatum does.
    const auto ima = [&r](int k) { return tekstualna(k) || (r.zamene & bit(k)); };
    qsizetype ukupno = 0;
    for (int k = 0; k < BrojKolonaNaloga; ++k)
        if (ima(k))
            ukupno += duzinaDuzine(quint64(c[size_t(k)].size())) + c[size_t(k)].size();
    // The new texts always go at the buffer's end; the old ones stay behind as waste.
    r.tekstovi = m_tekstovi.size();
    char *p = m_tekstovi.grow(ukupno);
    for (int k : kTekstualne)
        p = pisiTekst(p, c[size_t(k)]);
    for (int k = 0; k < BrojKolonaNaloga; ++k)
        if (r.zamene & bit(k))
            p = pisiTekst(p, c[size_t(k)]);
}

template <typename F>
void NaloziModel::prepisi(Red &r, F promeni)
{
    Celije c = kopijaTekstova(r);
    // The old bytes are counted as waste before the row points elsewhere.
    m_otpad += velicinaTekstova(r);
    promeni(c);
    upisiTekstove(r, c);
    sazmiTekstove();
}

void NaloziModel::postaviSifruIDatum(Red &r, Celije &c, qint64 sifra, const QDate &datum)
{
    // Both bits are cleared first, so a row whose code was too wide before and fits now loses its
    // override text.
    r.zamene &= quint8(~(bit(KolonaSifra) | bit(KolonaDatum)));
    // A code outside qint32, for example 5000000000, is kept as its text in an override cell, and
    // r.sifra is 0.
    if (sifra >= std::numeric_limits<qint32>::min() && sifra <= std::numeric_limits<qint32>::max()) {
        r.sifra = qint32(sifra);
    } else {
        r.sifra = 0;
        r.zamene |= bit(KolonaSifra);
        c[KolonaSifra] = TekstSifre(sifra).toUtf8();
    }
    // An invalid date becomes kBezDatuma, which fails the check below and adds no text: the cell
    // stays empty. A valid day outside the range gets an override text.
    const qint64 dan = datum.isValid() ? datum.toJulianDay() : qint64(kBezDatuma);
    if (dan > kBezDatuma && dan <= std::numeric_limits<qint32>::max()) {
        r.dan = qint32(dan);
    } else {
        r.dan = kBezDatuma;
        if (datum.isValid()) {
            r.zamene |= bit(KolonaDatum);
            c[KolonaDatum] = TekstDatuma(datum).toUtf8();
        }
    }
}

void NaloziModel::sazmiTekstove()
{
    // Rebuilds only when the waste is at least 64 KiB and no smaller than the bytes in use: 100
    // KiB of waste in a 150 KiB buffer rebuilds it, 40 KiB does not.
    if (m_otpad < kNajviseOtpada || m_otpad < m_tekstovi.size() - m_otpad)
        return;
    BigBuffer novi;
    // Only the live texts are copied, row by row, and each row's start moves to its new place.
    for (Red &r : m_redovi) {
        const qsizetype n = velicinaTekstova(r);
        const qint64 mesto = novi.size();
        novi.append(QByteArrayView(m_tekstovi.data() + r.tekstovi, n));
        r.tekstovi = mesto;
    }
    m_tekstovi = std::move(novi);
    m_otpad = 0;
}

QString NaloziModel::tekst(int red, int kolona) const
{
    const Red &r = m_redovi[red];
    if (tekstualna(kolona) || (r.zamene & bit(kolona)))
        return QString::fromUtf8(celija(r, kolona));
    switch (kolona) {
    case KolonaBr: return TekstRednogBroja(r.broj - 1);
    case KolonaSifra: return TekstSifre(r.sifra);
    case KolonaIznos: {
        QByteArray iznos;
        appendAmountUtf8(iznos, r.iznos, m_grupa, m_tacka);
        return QString::fromUtf8(iznos);
    }
    // A row without a date shows an empty cell.
    case KolonaDatum: return r.dan == kBezDatuma ? QString() : TekstDatuma(QDate::fromJulianDay(r.dan));
    default: return QString();
    }
}

int NaloziModel::redNaloga(qint32 id) const
{
    // A linear search; -1 when no row has that id.
    for (qsizetype i = 0; i < m_redovi.size(); ++i)
        if (m_redovi[i].id == id)
            return int(i);
    return -1;
}

// ---- fill ----------------------------------------------------------------------------

NaloziModel::Punjenje::Punjenje(NaloziModel &model) : m_model(model)
{
    m_model.beginResetModel();
    // The memory of the previous rows is used again.
    m_model.m_redovi.clear();
    m_model.m_tekstovi.clear();
    m_model.m_otpad = 0;
}

NaloziModel::Punjenje::~Punjenje()
{
    // If the fill ends without zavrsi, for example by an exception, the partial rows are dropped
    // and the view shows an empty list; endResetModel always closes the reset that the constructor
    // began.
    if (!m_zavrseno) {
        m_model.m_redovi.clear();
        m_model.m_tekstovi.clear();
    }
    m_model.endResetModel();
}

void NaloziModel::Punjenje::dodaj(const TNalozi &nalog, QByteArrayView platilac, QByteArrayView primalac, qint64 sifra,
                                  const QDate &datum, QByteArrayView valuta)
{
    Red r;
    r.iznos = nalog.Iznos;
    r.id = nalog.Id;
    r.idVrste = nalog.IdVrste;
    // broj numbers the rows from 1 in the order they are filled, before any sort.
    r.broj = qint32(m_model.m_redovi.size() + 1);
    r.zamene = 0;
    Celije c;  // only for values wider than the record
    postaviSifruIDatum(r, c, sifra, datum);

    // The party cells are formed by TekstStraneUtf8, and its upisi writes them straight into the
    // buffer.
    const TekstStraneUtf8 celijaPlatioca(platilac), celijaPrimaoca(primalac);
    QByteArray ispravljenaValuta;
    // A currency that is not valid UTF-8 is replaced by its decoded and re-encoded form.
    if (!valuta.isValidUtf8()) {
        ispravljenaValuta = QString::fromUtf8(valuta).toUtf8();
        valuta = ispravljenaValuta;
    }
    // The full size is reckoned first, so the buffer grows once per row; the write below then
    // follows the layout that celija reads.
    qsizetype ukupno = duzinaDuzine(quint64(celijaPlatioca.duzina())) + celijaPlatioca.duzina()
        + duzinaDuzine(quint64(celijaPrimaoca.duzina())) + celijaPrimaoca.duzina()
        + duzinaDuzine(quint64(valuta.size())) + valuta.size();
    for (int k : {int(KolonaSifra), int(KolonaDatum)})
        if (r.zamene & bit(k))
            ukupno += duzinaDuzine(quint64(c[size_t(k)].size())) + c[size_t(k)].size();

    BigBuffer &b = m_model.m_tekstovi;
    r.tekstovi = b.size();
    char *p = b.grow(ukupno);
    p = celijaPlatioca.upisi(pisiDuzinu(p, quint64(celijaPlatioca.duzina())));
    p = celijaPrimaoca.upisi(pisiDuzinu(p, quint64(celijaPrimaoca.duzina())));
    p = pisiTekst(p, valuta);
    for (int k : {int(KolonaSifra), int(KolonaDatum)})
        if (r.zamene & bit(k))
            p = pisiTekst(p, c[size_t(k)]);
    m_model.m_redovi.append(r);
}

void NaloziModel::Punjenje::zavrsi()
{
    // With a kept sort, the filled rows are sorted once here rather than on every row.
    if (m_model.m_sort)
        m_model.premesti(m_model.redosled(*m_model.m_sort));
    // After a much longer list the memory it took goes back.
    if (m_model.m_redovi.capacity() > 2 * m_model.m_redovi.size() + 4096)
        m_model.m_redovi.squeeze();
    if (m_model.m_tekstovi.capacity() > 2 * m_model.m_tekstovi.size() + 65536)
        m_model.m_tekstovi.squeeze();
    // Set last, so the destructor keeps the rows only when zavrsi ran to its end.
    m_zavrseno = true;
}

// ---- commands ------------------------------------------------------------------------

int NaloziModel::dodajRed(const TNalozi &nalog, const StavkaNaloga &stavka)
{
    Red r;
    r.iznos = nalog.Iznos;
    r.id = nalog.Id;
    r.idVrste = nalog.IdVrste;
    r.broj = qint32(m_redovi.size() + 1);
    r.zamene = 0;
    Celije c;
    c[KolonaPlatilac] = stavka.platilac.toUtf8();
    c[KolonaPrimalac] = stavka.primalac.toUtf8();
    c[KolonaValuta] = stavka.valuta.toUtf8();
    postaviSifruIDatum(r, c, stavka.sifra, stavka.datum);
    upisiTekstove(r, c);

    qsizetype mesto = m_redovi.size();
    if (m_sort) {
        // After the rows it does not sort before, as a stable sort would place it.
        QByteArray bafer, drugi;
        // The key and the compared row each use their own buffer, because tekstCelije may return a
        // view into the buffer it is given, and the key must stay valid while the other text is
        // built.
        const QByteArrayView kljuc = tekstCelije(r, m_sort->kolona, bafer);
        qsizetype od = 0, doReda = m_redovi.size();
        while (od < doReda) {
            const qsizetype sredina = od + (doReda - od) / 2;
            // Ascending, with texts A, B, B, C and key B, the search ends at position 3, after
            // both B rows.
            const int c = PorediTekstoveNaloga(kljuc, tekstCelije(m_redovi[sredina], m_sort->kolona, drugi));
            if (m_sort->opadajuce ? c > 0 : c < 0)
                doReda = sredina;
            else
                od = sredina + 1;
        }
        mesto = od;
    }
    beginInsertRows(QModelIndex(), int(mesto), int(mesto));
    m_redovi.insert(mesto, r);
    endInsertRows();
    return int(mesto);
}

void NaloziModel::postaviStavku(int red, const StavkaNaloga &stavka)
{
    Red &r = m_redovi[red];
    // The code and date go through postaviSifruIDatum inside the change, so any override texts it
    // sets go into the same copy that is written back.
    prepisi(r, [&](Celije &c) {
        c[KolonaPlatilac] = stavka.platilac.toUtf8();
        c[KolonaPrimalac] = stavka.primalac.toUtf8();
        c[KolonaValuta] = stavka.valuta.toUtf8();
        postaviSifruIDatum(r, c, stavka.sifra, stavka.datum);
    });
    emit dataChanged(index(red, KolonaPlatilac), index(red, KolonaValuta), {Qt::DisplayRole});
}

QList<qint32> NaloziModel::idovi(const QList<int> &redovi) const
{
    QList<qint32> ids;
    ids.reserve(redovi.size());
    for (int red : redovi)
        ids.append(nalog(red).Id);
    return ids;
}

void NaloziModel::postaviCeliju(int red, int kolona, const QString &tekst) { postaviCelije({red}, kolona, tekst); }

void NaloziModel::postaviIznos(int red, double iznos) { postaviIznose({red}, iznos); }

void NaloziModel::postaviCelije(const QList<int> &redovi, int kolona, const QString &tekst)
{
    if (redovi.isEmpty())
        return;
    const QByteArray utf8 = tekst.toUtf8();
    for (int red : redovi) {
        Red &r = m_redovi[red];
        prepisi(r, [&](Celije &c) {
            // For a column without a text cell, the zamene bit makes this text show in place of
            // the record's value from now on.
            c[size_t(kolona)] = utf8;
            if (!tekstualna(kolona))
                r.zamene |= bit(kolona);
        });
    }
    // dataChanged takes one range, so it runs from the lowest to the highest changed row,
    // unchanged rows between them included.
    const auto [prvi, poslednji] = std::minmax_element(redovi.begin(), redovi.end());
    emit dataChanged(index(*prvi, kolona), index(*poslednji, kolona), {Qt::DisplayRole});
}

void NaloziModel::postaviIznose(const QList<int> &redovi, double iznos)
{
    if (redovi.isEmpty())
        return;
    for (int red : redovi) {
        Red &r = m_redovi[red];
        r.iznos = iznos;
        // An override text on the amount column is dropped, so the new number shows.
        if (r.zamene & bit(KolonaIznos))
            prepisi(r, [&](Celije &) { r.zamene &= quint8(~bit(KolonaIznos)); });
    }
    const auto [prvi, poslednji] = std::minmax_element(redovi.begin(), redovi.end());
    emit dataChanged(index(*prvi, KolonaIznos), index(*poslednji, KolonaIznos), {Qt::DisplayRole});
}

void NaloziModel::ukloniRedove(QList<int> redovi)
{
    // Sorted and made unique, so a row listed twice is counted and removed once, and the runs
    // below can be found in one pass.
    std::sort(redovi.begin(), redovi.end());
    redovi.erase(std::unique(redovi.begin(), redovi.end()), redovi.end());
    if (redovi.isEmpty())
        return;
    for (int r : redovi)
        m_otpad += velicinaTekstova(m_redovi[r]);

    // Runs of neighbouring rows, each removed as one block from the last to the first;
    // very many scattered rows are taken out in one pass instead.
    QList<std::pair<int, int>> blokovi;
    for (int r : redovi) {
        // Rows 2, 3, 4 and 9 give the blocks (2, 4) and (9, 9).
        if (!blokovi.isEmpty() && blokovi.back().second + 1 == r)
            blokovi.back().second = r;
        else
            blokovi.append({r, r});
    }
    if (blokovi.size() <= 64) {
        // From the last block to the first, so the indices of the blocks not yet removed stay
        // valid.
        for (auto it = blokovi.crbegin(); it != blokovi.crend(); ++it) {
            beginRemoveRows(QModelIndex(), it->first, it->second);
            m_redovi.remove(it->first, it->second - it->first + 1);
            endRemoveRows();
        }
    } else {
        // One pass moves each kept row down to the next free slot, while k steps through the
        // sorted list of rows to remove.
        beginResetModel();
        qsizetype k = 0, upisano = 0;
        for (qsizetype i = 0; i < m_redovi.size(); ++i) {
            if (k < redovi.size() && redovi[k] == int(i))
                ++k;
            else
                m_redovi[upisano++] = m_redovi[i];
        }
        m_redovi.resize(upisano);
        endResetModel();
    }
    sazmiTekstove();
}

void NaloziModel::ukloniNaloge(const QList<qint32> &idovi)
{
    if (idovi.isEmpty())
        return;
    // Ids that no row has are ignored.
    const QSet<qint32> skup(idovi.begin(), idovi.end());
    QList<int> redovi;
    for (qsizetype i = 0; i < m_redovi.size(); ++i)
        if (skup.contains(m_redovi[i].id))
            redovi.append(int(i));
    ukloniRedove(redovi);
}

// ---- sorting -------------------------------------------------------------------------

void NaloziModel::dodajTekstVrednosti(QByteArray &out, const Red &r, int kolona) const
{
    switch (kolona) {
    case KolonaBr:
        // For example, broj 12 gives "12.".
        dodajBroj(out, r.broj);
        out.append('.');
        break;
    case KolonaSifra:
        // Code 0 gives an empty text.
        if (r.sifra != 0)
            dodajBroj(out, r.sifra);
        break;
    case KolonaIznos: appendAmountUtf8(out, r.iznos, m_grupa, m_tacka); break;
    case KolonaDatum:
        if (r.dan != kBezDatuma)
            DodajTekstDatuma(out, QDate::fromJulianDay(r.dan));
        break;
    default: break;
    }
}

QByteArrayView NaloziModel::tekstCelije(const Red &r, int kolona, QByteArray &bafer) const
{
    if (tekstualna(kolona) || (r.zamene & bit(kolona)))
        return celija(r, kolona);
    // Resizing to 0 keeps the buffer's room for the next call.
    bafer.resize(0);
    dodajTekstVrednosti(bafer, r, kolona);
    return bafer;
}

std::vector<int> NaloziModel::redosled(const Sort &s) const
{
    const size_t n = size_t(m_redovi.size());
    // A row's text: the cell's own bytes in m_tekstovi, or its value's text written into
    // `vrednosti` (its place there held in `pocetak` until all are written).
    struct Element
    {
        quint64 pocetak;  // then: the first eight bytes, ASCII letters folded, as one number
        const char *tekst;
        qint32 duzina;
        qint32 red;
    };
    BigArray<Element> elementi;
    elementi.resize(qsizetype(n));
    BigBuffer vrednosti;
    QByteArray vrednost;
    for (size_t i = 0; i < n; ++i) {
        const Red &r = m_redovi[qsizetype(i)];
        if (tekstualna(s.kolona) || (r.zamene & bit(s.kolona))) {
            const QByteArrayView c = celija(r, s.kolona);
            elementi[qsizetype(i)] = {0, c.data(), qint32(c.size()), qint32(i)};
        } else {
            vrednost.resize(0);
            dodajTekstVrednosti(vrednost, r, s.kolona);
            const qsizetype mesto = vrednosti.size();
            vrednosti.append(vrednost);
            elementi[qsizetype(i)] = {quint64(mesto), nullptr, qint32(vrednost.size()), qint32(i)};
        }
    }
    for (Element &e : elementi) {
        if (!e.tekst)
            e.tekst = vrednosti.data() + e.pocetak;
        quint64 p = 0;
        // Packs the first eight bytes, most significant first, with a-z made upper case and short
        // texts padded with zeros: "ab" gives 0x4142000000000000, so the numbers order the same
        // way as the folded prefixes.
        for (int j = 0; j < 8; ++j) {
            uchar c = j < e.duzina ? uchar(e.tekst[j]) : 0;
            if (c >= 'a' && c <= 'z')
                c = uchar(c - 'a' + 'A');
            p = (p << 8) | c;
        }
        e.pocetak = p;
    }

    // First by the eight bytes alone; then the runs that share them by their whole texts,
    // unless (as with a column of one payer) all texts of the run are the same.
    const bool opadajuce = s.opadajuce;
    std::sort(elementi.begin(), elementi.end(), [opadajuce](const Element &a, const Element &b) {
        if (a.pocetak != b.pocetak)
            return opadajuce ? a.pocetak > b.pocetak : a.pocetak < b.pocetak;
        // Ties fall back to the row index, so rows with the same prefix stay in list order.
        return a.red < b.red;
    });
    const auto tekst = [](const Element &e) { return QByteArrayView(e.tekst, e.duzina); };
    for (auto od = elementi.begin(); od != elementi.end();) {
        auto doKraja = od + 1;
        bool isti = true;
        // Extends the run over every element with the same prefix; isti stays true only while each
        // text equals the first.
        for (; doKraja != elementi.end() && doKraja->pocetak == od->pocetak; ++doKraja)
            isti = isti && tekst(*doKraja) == tekst(*od);
        // A run whose texts are all the same is already in row order from the first sort.
        if (!isti) {
            std::sort(od, doKraja, [&](const Element &a, const Element &b) {
                const int c = PorediTekstoveNaloga(tekst(a), tekst(b));
                if (c != 0)
                    return opadajuce ? c > 0 : c < 0;
                return a.red < b.red;  // equal texts keep their order
            });
        }
        od = doKraja;
    }
    // poredak[j] is the old index of the row that goes to position j.
    std::vector<int> poredak(n);
    for (size_t i = 0; i < n; ++i)
        poredak[i] = elementi[qsizetype(i)].red;
    return poredak;
}

void NaloziModel::premesti(const std::vector<int> &poredak)
{
    // In place, cycle by cycle: position j takes the row that stood at poredak[j].
    Red *redovi = m_redovi.data();
    std::vector<char> gotov(poredak.size(), 0);
    for (size_t i = 0; i < poredak.size(); ++i) {
        if (gotov[i])
            continue;
        // With poredak {2, 0, 1}: position 0 takes row 2, then position 2 takes row 1, and the
        // cycle closes with position 1 taking the saved row 0, giving rows 2, 0, 1.
        const Red prvi = redovi[i];
        size_t j = i;
        for (;;) {
            gotov[j] = 1;
            const size_t k = size_t(poredak[j]);
            if (k == i) {
                redovi[j] = prvi;
                break;
            }
            redovi[j] = redovi[k];
            j = k;
        }
    }
}

void NaloziModel::sortiraj(int kolona, bool opadajuce)
{
    // The sort is kept even for an empty list, so later fills and added rows follow it.
    m_sort = Sort{kolona, opadajuce};
    if (m_redovi.isEmpty())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<int> poredak = redosled(*m_sort);
    std::vector<int> novoMesto(poredak.size());
    // The inverse order, from old position to new: {2, 0, 1} gives novoMesto[2] = 0, novoMesto[0]
    // = 1 and novoMesto[1] = 2.
    for (size_t i = 0; i < poredak.size(); ++i)
        novoMesto[size_t(poredak[i])] = int(i);
    premesti(poredak);

    // Selection and current row follow their rows.
    const QModelIndexList stari = persistentIndexList();
    QModelIndexList novi;
    novi.reserve(stari.size());
    for (const QModelIndex &i : stari)
        novi.append(index(novoMesto[size_t(i.row())], i.column()));
    changePersistentIndexList(stari, novi);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
