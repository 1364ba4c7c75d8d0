#include "exchange/IzvozKonverzije.h"

#include "platform/TextLines.h"

#include <cmath>
#include <limits>

namespace {

// UTF-8 of the Serbian letters with diacritics: two bytes, the first 0xC4 or 0xC5.
const char *zamenaZa(uchar prvi, uchar drugi)
{
    if (prvi == 0xC4) {
        switch (drugi) {
        case 0x8D: return "c";  // č
        case 0x87: return "c";  // ć
        case 0x91: return "dj";  // đ
        case 0x8C: return "C";  // Č
        case 0x86: return "C";  // Ć
        case 0x90: return "DJ";  // Đ
        }
    } else if (prvi == 0xC5) {
        switch (drugi) {
        case 0xA1: return "s";  // š
        case 0xBE: return "z";  // ž
        case 0xA0: return "S";  // Š
        case 0xBD: return "Z";  // Ž
        }
    }
    return nullptr;
}

// The replacement of the letter starting at p[i], or nullptr.
inline const char *slovoNa(const char *p, qsizetype i, qsizetype n)
{
    const uchar c = uchar(p[i]);
    return (c == 0xC4 || c == 0xC5) && i + 1 < n ? zamenaZa(c, uchar(p[i + 1])) : nullptr;
}

// UAscii of the trimmed text, CR and LF as spaces when `ocisti`, cut to `sirina` bytes (never
// inside a letter) and filled with spaces to it. Runs of bytes that stay as they are go in with one append.
void dodajPolje(QByteArray &out, QByteArrayView text, qsizetype sirina, bool ocisti)
{
    const QByteArrayView t = TrimView(text);
    const char *p = t.data();
    const qsizetype n = t.size();
    qsizetype i = 0, pocetak = 0, upisano = 0;
    while (i < n && upisano < sirina) {
        if (const char *z = slovoNa(p, i, n)) {
            out.append(p + pocetak, i - pocetak);
            for (; *z && upisano < sirina; ++z, ++upisano)
                out.append(*z);
            i += 2;
            pocetak = i;
            continue;
        }
        if (ocisti && (p[i] == '\r' || p[i] == '\n')) {
            out.append(p + pocetak, i - pocetak);
            out.append(' ');
            ++upisano;
            pocetak = ++i;
            continue;
        }
        ++i;
        ++upisano;
    }
    // A cut never splits a letter: the first bytes of one that does not fit whole are
    // left out and filled with spaces like the rest.
    while (i < n && i > pocetak && (uchar(p[i]) & 0xC0) == 0x80) {
        --i;
        --upisano;
    }
    out.append(p + pocetak, i - pocetak);
    if (upisano < sirina)
        out.append(sirina - upisano, ' ');
}

void dodajDvocifreno(QByteArray &out, int v)
{
    const char d[2] = {char('0' + v / 10 % 10), char('0' + v % 10)};
    out.append(d, 2);
}

void dodajGodinu(QByteArray &out, int y)
{
    if (y < 0) {
        out.append('-');
        y = -y;
    }
    if (y < 10000) {
        const char d[4] = {char('0' + y / 1000), char('0' + y / 100 % 10), char('0' + y / 10 % 10), char('0' + y % 10)};
        out.append(d, 4);
    } else {
        out.append(QByteArray::number(y));
    }
}

// The account's last 18 digits, zero-filled on the left.
void racun18(QByteArrayView account, char (&cifre)[18])
{
    int k = 18;
    for (qsizetype i = account.size() - 1; i >= 0 && k > 0; --i)
        if (account[i] >= '0' && account[i] <= '9')
            cifre[--k] = account[i];
    while (k > 0)
        cifre[--k] = '0';
}

// Hundredths as a whole number, an exact half going to the even neighbour (the
// default rounding mode); -0 becomes 0.
double uPare(double amount) { return std::nearbyint(amount * 100.0) + 0.0; }

QByteArray celiBroj(double v)
{
    if (std::fabs(v) < 9.0e18)
        return QByteArray::number(qint64(v));
    return QByteArray::number(v, 'f', 0);
}

}  // namespace

QByteArrayView TrimView(QByteArrayView t)
{
    qsizetype b = 0, e = t.size();
    while (b < e && uchar(t[b]) < 33)
        ++b;
    while (e > b && uchar(t[e - 1]) < 33)
        --e;
    return t.sliced(b, e - b);
}

QByteArray Trim(QByteArrayView text) { return TrimView(text).toByteArray(); }

void dodajUAscii(QByteArray &out, QByteArrayView t)
{
    const char *p = t.data();
    const qsizetype n = t.size();
    qsizetype pocetak = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (const char *z = slovoNa(p, i, n)) {
            out.append(p + pocetak, i - pocetak).append(z);
            pocetak = ++i + 1;
        }
    }
    out.append(p + pocetak, n - pocetak);
}

QByteArray UAscii(QByteArrayView text)
{
    return Izgradi([&](QByteArray &o) { dodajUAscii(o, text); }, text.size());
}

void dodajTekst(QByteArray &out, QByteArrayView text, int width) { dodajPolje(out, text, width, false); }

void dodajOcisceniTekst(QByteArray &out, QByteArrayView text, int width)
{
    // CR and LF are trimmed like blanks, so cleaning before or while trimming is the same.
    dodajPolje(out, text, width, true);
}

QByteArray PopuniTekst(QByteArrayView text, int width)
{
    return Izgradi([&](QByteArray &o) { dodajTekst(o, text, width); }, width);
}

void dodajNule(QByteArray &out, QByteArrayView text, int width)
{
    const QByteArrayView t = TrimView(text);
    if (t.size() >= width) {
        out.append(t.last(width));
    } else {
        out.append(width - t.size(), '0');
        out.append(t);
    }
}

QByteArray PopuniNulama(QByteArrayView text, int width)
{
    return Izgradi([&](QByteArray &o) { dodajNule(o, text, width); }, width);
}

QByteArray SamoCifre(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (char c : text)
        if (c >= '0' && c <= '9')
            out.append(c);
    return out;
}

QByteArray BrojnoPolje(QByteArrayView text, int width)
{
    const QByteArray d = SamoCifre(text);
    // The digits read as a signed 32-bit number; one that does not fit counts as 0.
    qsizetype prva = 0;
    while (prva < d.size() && d[prva] == '0')
        ++prva;
    const qsizetype znacajnih = d.size() - prva;
    const bool nula =
        znacajnih == 0 || znacajnih > 10 || d.sliced(prva).toLongLong() > std::numeric_limits<qint32>::max();
    if (nula)
        return QByteArray(width, ' ');
    return PopuniNulama(d, width);
}

QByteArray OcistiTekst(QByteArrayView text)
{
    const QByteArrayView t = TrimView(text);
    QByteArray out = t.toByteArray();
    for (char &c : out)
        if (c == '\r' || c == '\n')
            c = ' ';
    return out;
}

void dodajXml(QByteArray &out, QByteArrayView text)
{
    const QByteArrayView t = TrimView(text);
    const char *p = t.data();
    const qsizetype n = t.size();
    qsizetype pocetak = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char *z;
        switch (p[i]) {
        case '&': z = "&amp;"; break;
        case '<': z = "&lt;"; break;
        case '>': z = "&gt;"; break;
        case '"': z = "&quot;"; break;
        case '\'': z = "&apos;"; break;
        case '\r':
        case '\n': z = " "; break;
        default:
            z = slovoNa(p, i, n);
            if (z) {
                out.append(p + pocetak, i - pocetak).append(z);
                pocetak = ++i + 1;
            }
            continue;
        }
        out.append(p + pocetak, i - pocetak).append(z);
        pocetak = i + 1;
    }
    out.append(p + pocetak, n - pocetak);
}

QByteArray XmlTekst(QByteArrayView text)
{
    return Izgradi([&](QByteArray &o) { dodajXml(o, text); }, text.size() + 16);
}

QByteArrayView RedTekstaView(QByteArrayView text, int n)
{
    if (n < 0)
        return {};
    qsizetype pos = 0;
    for (int red = 0; pos < text.size(); ++red) {
        const QByteArrayView linija = nextLine(text, pos);
        if (red == n)
            return TrimView(linija);
    }
    return {};
}

QByteArray RedTeksta(QByteArrayView text, int n) { return RedTekstaView(text, n).toByteArray(); }

void dodajRacun18(QByteArray &out, QByteArrayView account)
{
    char cifre[18];
    racun18(account, cifre);
    out.append(cifre, 18);
}

void dodajRacunSaCrtama(QByteArray &out, QByteArrayView account)
{
    char cifre[18];
    racun18(account, cifre);
    out.append(cifre, 3).append('-').append(cifre + 3, 13).append('-').append(cifre + 16, 2);
}

QByteArray Racun18(QByteArrayView account)
{
    return Izgradi([&](QByteArray &o) { dodajRacun18(o, account); }, 18);
}

QByteArray RacunSaCrtama(QByteArrayView account)
{
    return Izgradi([&](QByteArray &o) { dodajRacunSaCrtama(o, account); }, 20);
}

QByteArray IznosUParama(double amount) { return celiBroj(uPare(amount)); }

void dodajIznosSaTackom(QByteArray &out, double amount)
{
    // The decimal value of the double rounded to two places, an exact half away from zero
    // (0.125 gives "0.13", where its para are 12 by half to even). The conversion is the
    // C locale's: "." as the point, no grouping, whatever the system's settings.
    const QByteArray t = QByteArray::number(amount, 'f', 2);
    // A negative amount that rounds to zero has no sign.
    if (t == "-0.00")
        out.append(t.sliced(1));
    else
        out.append(t);
}

QByteArray IznosSaTackom(double amount)
{
    return Izgradi([&](QByteArray &o) { dodajIznosSaTackom(o, amount); }, 16);
}

void dodajDatumDDMMYY(QByteArray &out, const QDate &d)
{
    dodajDvocifreno(out, d.day());
    dodajDvocifreno(out, d.month());
    dodajDvocifreno(out, std::abs(d.year()) % 100);
}

void dodajDatumDDMMYYYY(QByteArray &out, const QDate &d)
{
    dodajDvocifreno(out, d.day());
    dodajDvocifreno(out, d.month());
    dodajGodinu(out, d.year());
}

void dodajDatumISO(QByteArray &out, const QDate &d)
{
    dodajGodinu(out, d.year());
    out.append('-');
    dodajDvocifreno(out, d.month());
    out.append('-');
    dodajDvocifreno(out, d.day());
    out.append("T08:00:00");
}

void dodajDatumSaTackama(QByteArray &out, const QDate &d)
{
    dodajDvocifreno(out, d.day());
    out.append('.');
    dodajDvocifreno(out, d.month());
    out.append('.');
    dodajGodinu(out, d.year());
}

void dodajDatumSaCrtama(QByteArray &out, const QDate &d)
{
    dodajDvocifreno(out, d.day());
    out.append('/');
    dodajDvocifreno(out, d.month());
    out.append('/');
    dodajDvocifreno(out, std::abs(d.year()) % 100);
}

QByteArray DatumDDMMYY(const QDate &d)
{
    return Izgradi([&](QByteArray &o) { dodajDatumDDMMYY(o, d); }, 6);
}
QByteArray DatumDDMMYYYY(const QDate &d)
{
    return Izgradi([&](QByteArray &o) { dodajDatumDDMMYYYY(o, d); }, 8);
}
QByteArray DatumISO(const QDate &d)
{
    return Izgradi([&](QByteArray &o) { dodajDatumISO(o, d); }, 19);
}
QByteArray DatumSaTackama(const QDate &d)
{
    return Izgradi([&](QByteArray &o) { dodajDatumSaTackama(o, d); }, 10);
}
QByteArray DatumSaCrtama(const QDate &d)
{
    return Izgradi([&](QByteArray &o) { dodajDatumSaCrtama(o, d); }, 8);
}
