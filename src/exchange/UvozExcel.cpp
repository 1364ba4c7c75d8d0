#include "exchange/UvozExcel.h"

#include "platform/HandOff.h"
#include "platform/PoisonedRange.h"
#include "platform/workbook/DateCells.h"

#include <QDir>
#include <QStringBuilder>
#include <charconv>
#include <cmath>
#include <limits>

using workbook::CellValue;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The import ends at cell (red, kolona) for the reason `zasto`.
[[noreturn]] void prekinut(int red, int kolona, const QString &zasto)
{
    throw UvozGreska(QString::fromUtf8("Red %1, kolona %2: %3. Uvoz je prekinut i nijedan red nije upisan.")
                         .arg(red)
                         .arg(kolona)
                         .arg(zasto));
}

[[noreturn]] void neispravna(const CellValue &c, const QString &ocekivano, int red, int kolona)
{
    const QString vrednost = c.kind == CellValue::Kind::Text ? c.text : QString::number(c.number, 'g', 15);
    prekinut(red, kolona, QStringLiteral("\"%1\" nije %2").arg(vrednost, ocekivano));
}

// The cells of a row, counted from 1; cells beyond the row's last one are empty.
const CellValue &celija(const std::vector<CellValue> &red, int kolona)
{
    static const CellValue prazna;
    return size_t(kolona) <= red.size() ? red[size_t(kolona) - 1] : prazna;
}

// Walks the rows from `prvi` on until a first cell reads as empty text or past the last row,
// or until `uRedu` returns false.
template <typename Red>
void citajRedove(const QString &fileName, int prvi, int kolona, const QLocale &lokal, Red &&uRedu)
{
    try {
        workbook::readFirstSheet(fileName, kPoslednjiRedUvoza, kolona, [&](int red, const std::vector<CellValue> &c) {
            if (red < prvi)
                return true;
            if (CelijaKaoTekst(celija(c, 1), lokal).isEmpty())
                return false;
            return uRedu(red, c);
        });
    } catch (const workbook::CellTooLong &e) {
        prekinut(e.row, e.column, QString::fromUtf8("tekst je duži od %1 znakova").arg(workbook::kMostCellText));
    }
}

// UTF-8 of `s` as QString::toUtf8 gives it (a surrogate without its pair as '?'), written
// at `out`, which has room for three bytes a unit; returns the end of what is written.
char *utf8(char *out, QStringView s)
{
    const char16_t *p = s.utf16();
    const char16_t *const end = p + s.size();
    while (p != end) {
        const char16_t c = *p++;
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | c >> 6);
            *out++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && p != end && QChar::isLowSurrogate(*p)) {
            const char32_t u = QChar::surrogateToUcs4(c, *p++);
            *out++ = char(0xF0 | u >> 18);
            *out++ = char(0x80 | (u >> 12 & 0x3F));
            *out++ = char(0x80 | (u >> 6 & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isSurrogate(c)) {
            *out++ = '?';
        } else {
            *out++ = char(0xE0 | c >> 12);
            *out++ = char(0x80 | (c >> 6 & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Room a cell's text takes in UTF-8 at most (a number's general form is far shorter).
qsizetype mestoZaTekst(const CellValue &c, const QLocale &lokal)
{
    if (c.kind == CellValue::Kind::Number && c.date)
        return 3 * CelijaKaoTekst(c, lokal).size();
    return c.kind == CellValue::Kind::Text ? 3 * c.text.size() : 64;
}

// CelijaKaoTekst(c) in UTF-8 at `out`, which has mestoZaTekst(c) bytes of room.
char *upisiTekst(char *out, const CellValue &c, const QLocale &lokal)
{
    switch (c.kind) {
    case CellValue::Kind::Empty: return out;
    case CellValue::Kind::Text: return utf8(out, c.text);
    case CellValue::Kind::Number: break;
    }
    // A whole number's digits as CelijaKaoTekst writes them; dates and other numbers through it.
    if (!c.date && std::abs(c.number) < 1e15 && c.number == std::trunc(c.number))
        return std::to_chars(out, out + 64, qint64(c.number)).ptr;
    return utf8(out, CelijaKaoTekst(c, lokal));
}

// The order of a row (columns 1 to 19) as the insert binds it, its texts written straight
// into the row's one block: the texts of CitajNaloge's row in UTF-8, without a string for
// each cell, line and field between. They are written in `radni` first, which keeps its
// room from row to row, so that the block takes only what they need.
NalogZaUnos nalogZaUnos(const std::vector<CellValue> &c, int red, const QLocale &lokal, QByteArray &radni)
{
    using T = NalogZaUnos;
    // The texts' columns in the block's order; the three-line texts take three each.
    static constexpr int kKolone[T::Tekstova] = {1, 4, 7, 11, 13, 14, 15, 16, 17, 18, 19};
    qsizetype mesto = 0;
    for (int kolona = 1; kolona <= 19; ++kolona)
        mesto += mestoZaTekst(celija(c, kolona), lokal) + 2;  // and a line's CR LF
    NalogZaUnos u;
    if (radni.size() < mesto)
        radni.resize(mesto);
    const PoisonedRange izaMesta(radni, mesto);
    char *const pocetak = radni.data();
    char *p = pocetak;
    for (int t = 0; t < T::Tekstova; ++t) {
        const int kolona = kKolone[t];
        if (t <= T::Primalac) {
            for (int linija = 0; linija < 3; ++linija) {
                p = upisiTekst(p, celija(c, kolona + linija), lokal);
                *p++ = '\r';
                *p++ = '\n';
            }
        } else {
            p = upisiTekst(p, celija(c, kolona), lokal);
        }
        u.kraj[t] = p - pocetak;
    }
    u.tekstovi = QByteArray(pocetak, p - pocetak);
    u.sifPl = CelijaKaoCeoBroj(celija(c, 10), red, 10);
    u.iznos = CelijaKaoBroj(celija(c, 12), lokal, red, 12);
    return u;
}

}  // namespace

FileDialogRequest ZahtevOpenDialog1()
{
    FileDialogRequest r;
    r.title = QString::fromUtf8("Učitaj fajl");
    r.filter = QStringLiteral("Svi Excel fajlvi  (*.xls *.xlsx)");
    r.defaultSuffix = QStringLiteral("xls");
    r.directory = QDir::rootPath();
    return r;
}

QString CelijaKaoTekst(const CellValue &c, const QLocale &lokal)
{
    switch (c.kind) {
    case CellValue::Kind::Empty: return QString();
    case CellValue::Kind::Text: return c.text;
    case CellValue::Kind::Number: break;
    }
    if (c.date)
        return workbook::dateText(c.number, lokal);
    // Whole numbers below 1E15 (codes, models, postal codes): their digits.
    if (std::abs(c.number) < 1e15 && c.number == std::trunc(c.number))
        return QString::number(qint64(c.number));
    // General form: plain digits up to 15 significant ones, else an exponent ("1E15", "1E-5").
    QString t = QString::number(c.number, 'g', 15);
    const qsizetype e = t.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString eksponent = t.mid(e + 1);
        const bool minus = eksponent.startsWith(QLatin1Char('-'));
        eksponent.remove(0, 1);
        while (eksponent.size() > 1 && eksponent.startsWith(QLatin1Char('0')))
            eksponent.remove(0, 1);
        t = t.left(e) + QLatin1Char('E') + (minus ? QStringLiteral("-") : QString()) + eksponent;
    }
    return t.replace(QLatin1Char('.'), lokal.decimalPoint());
}

qint32 CelijaKaoCeoBroj(const CellValue &c, int red, int kolona)
{
    const QString ocekivano = QStringLiteral("ceo broj");
    switch (c.kind) {
    case CellValue::Kind::Empty: return 0;
    case CellValue::Kind::Number: {
        const double v = std::nearbyint(c.number);  // the default rounding: a half to the even neighbour
        if (!std::isfinite(v) || v < double(std::numeric_limits<qint32>::min())
            || v > double(std::numeric_limits<qint32>::max()))
            neispravna(c, ocekivano, red, kolona);
        return qint32(v);
    }
    case CellValue::Kind::Text: {
        bool ok = false;
        const qint32 v = c.text.trimmed().toInt(&ok);
        if (!ok)
            neispravna(c, ocekivano, red, kolona);
        return v;
    }
    }
    return 0;
}

double CelijaKaoBroj(const CellValue &c, const QLocale &lokal, int red, int kolona)
{
    switch (c.kind) {
    case CellValue::Kind::Empty: return 0;
    case CellValue::Kind::Number: return c.number;
    case CellValue::Kind::Text: {
        const QString t = c.text.trimmed();
        bool ok = false;
        double v = lokal.toDouble(t, &ok);
        if (!ok)
            v = QLocale::c().toDouble(t, &ok);
        if (!ok || !std::isfinite(v))
            neispravna(c, QStringLiteral("broj"), red, kolona);
        return v;
    }
    }
    return 0;
}

QList<UvezeniKomitent> CitajKomitente(const QString &fileName, const QLocale &lokal)
{
    QList<UvezeniKomitent> komitenti;
    citajRedove(fileName, 1, 5, lokal, [&](int red, const std::vector<CellValue> &c) {
        UvezeniKomitent k;
        k.naziv = CelijaKaoTekst(celija(c, 1), lokal);
        k.mesto = CelijaKaoTekst(celija(c, 2), lokal);
        k.adresa = CelijaKaoTekst(celija(c, 3), lokal);
        k.brRn = CelijaKaoTekst(celija(c, 4), lokal);
        k.ptt = CelijaKaoCeoBroj(celija(c, 5), red, 5);
        komitenti.append(std::move(k));
        return true;
    });
    return komitenti;
}

QList<UvezeniNalog> CitajNaloge(const QString &fileName, const QLocale &lokal)
{
    QList<UvezeniNalog> nalozi;
    citajRedove(fileName, 2, 19, lokal, [&](int red, const std::vector<CellValue> &c) {
        const auto tekst = [&](int kolona) { return CelijaKaoTekst(celija(c, kolona), lokal); };
        const auto triLinije = [&](int prva) {
            return QString(tekst(prva) % kCrLf % tekst(prva + 1) % kCrLf % tekst(prva + 2) % kCrLf);
        };
        UvezeniNalog n;
        n.platilac = triLinije(1);
        n.opis = triLinije(4);
        n.primalac = triLinije(7);
        n.sifPl = CelijaKaoCeoBroj(celija(c, 10), red, 10);
        n.valuta = tekst(11);
        n.iznos = CelijaKaoBroj(celija(c, 12), lokal, red, 12);
        n.rnPl = tekst(13);
        n.mod1 = tekst(14);
        n.poz1 = tekst(15);
        n.rnPr = tekst(16);
        n.mod2 = tekst(17);
        n.poz2 = tekst(18);
        n.mesto = tekst(19);
        nalozi.append(std::move(n));
        return true;
    });
    return nalozi;
}

void CitajNalogeZaUnos(const QString &fileName, const QLocale &lokal,
                       const std::function<bool(NalogZaUnos &&)> &naNalog)
{
    QByteArray radni;
    citajRedove(fileName, 2, 19, lokal,
                [&](int red, const std::vector<CellValue> &c) { return naNalog(nalogZaUnos(c, red, lokal, radni)); });
}

void UveziKomitenteIzFajla(const QString &fileName, BazaExcel &baza, const QLocale &lokal)
{
    baza.UveziKomitente(CitajKomitente(fileName, lokal));
}

void UveziNalogeIzFajla(const QString &fileName, int pozicijaVrste, BazaExcel &baza, const QLocale &lokal)
{
    // The rows are read, and their texts made UTF-8 as the insert binds them, on a thread
    // of their own while the ones before are inserted. A row that does not convert ends the
    // unit of work, and so nothing is written; an insert that fails ends the reading.
    HandOff<NalogZaUnos> redovi(
        [&](const HandOff<NalogZaUnos>::Give &predaj) { CitajNalogeZaUnos(fileName, lokal, predaj); }, 512, 8);
    baza.UveziNaloge(pozicijaVrste + 1, [&] { return redovi.next(); });
}
