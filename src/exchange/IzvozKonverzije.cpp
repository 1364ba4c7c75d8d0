#include "exchange/IzvozKonverzije.h"

#include "platform/PoisonedRange.h"
#include "platform/TextLines.h"

#include <charconv>
#include <cmath>
#include <cstring>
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

char *pisiDvocifreno(char *p, int v)
{
    p[0] = char('0' + v / 10 % 10);
    p[1] = char('0' + v % 10);
    return p + 2;
}

void dodajDvocifreno(QByteArray &out, int v)
{
    char d[2];
    out.append(d, pisiDvocifreno(d, v) - d);
}

char *pisiGodinu(char *p, int y)
{
    if (y < 0) {
        *p++ = '-';
        y = -y;
    }
    if (y >= 10000)
        return std::to_chars(p, p + 16, y).ptr;
    p[0] = char('0' + y / 1000);
    p[1] = char('0' + y / 100 % 10);
    p[2] = char('0' + y / 10 % 10);
    p[3] = char('0' + y % 10);
    return p + 4;
}

void dodajGodinu(QByteArray &out, int y)
{
    char d[16];
    out.append(d, pisiGodinu(d, y) - d);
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

char *pisiXml(char *p, QByteArrayView text)
{
    const QByteArrayView t = TrimView(text);
    const char *s = t.data();
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = s[i];
        switch (c) {
        case '&': std::memcpy(p, "&amp;", 5), p += 5; continue;
        case '<': std::memcpy(p, "&lt;", 4), p += 4; continue;
        case '>': std::memcpy(p, "&gt;", 4), p += 4; continue;
        case '"': std::memcpy(p, "&quot;", 6), p += 6; continue;
        case '\'': std::memcpy(p, "&apos;", 6), p += 6; continue;
        case '\r':
        case '\n': *p++ = ' '; continue;
        }
        if (const char *z = slovoNa(s, i, n)) {
            *p++ = z[0];
            if (z[1])
                *p++ = z[1];
            ++i;
            continue;
        }
        *p++ = c;
    }
    return p;
}

void dodajXml(QByteArray &out, QByteArrayView text)
{
    const qsizetype pocetak = out.size();
    out.resize(pocetak + kXmlNajvise * text.size());
    const PoisonedRange izaMesta(out, out.size());
    out.resize(pisiXml(out.data() + pocetak, text) - out.constData());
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

char *pisiRacun18(char *p, QByteArrayView account)
{
    char cifre[18];
    racun18(account, cifre);
    std::memcpy(p, cifre, 18);
    return p + 18;
}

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

char *pisiIznosSaTackom(char *p, double amount)
{
    // The decimal value of the double rounded to two places, an exact half away from zero
    // (0.125 gives "0.13", where its para are 12 by half to even). The conversion is the
    // C locale's: "." as the point, no grouping, whatever the system's settings.
    //
    // to_chars rounds that value correctly too, only an exact half it takes to the even
    // neighbour. A double is such a half only when it is an odd number of eighths (its
    // thousandths are then a whole number ending in 5); those, and amounts beyond any
    // order's, take the general conversion.
    const double osmine = amount * 8;  // exact: a power of two
    const bool polovina = osmine == std::trunc(osmine) && std::fmod(osmine, 2.0) != 0;
    const char *t;
    qsizetype n;
    QByteArray opste;
    char brzo[32];
    if (std::fabs(amount) < 1e15 && !polovina) {
        t = brzo;
        n = std::to_chars(brzo, brzo + sizeof brzo, amount, std::chars_format::fixed, 2).ptr - brzo;
    } else {
        opste = QByteArray::number(amount, 'f', 2);
        t = opste.constData();
        n = opste.size();
    }
    // A negative amount that rounds to zero has no sign.
    if (n == 5 && std::memcmp(t, "-0.00", 5) == 0)
        ++t, --n;
    std::memcpy(p, t, size_t(n));
    return p + n;
}

void dodajIznosSaTackom(QByteArray &out, double amount)
{
    char t[kIznosNajvise];
    out.append(t, pisiIznosSaTackom(t, amount) - t);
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

char *pisiDatumSaTackama(char *p, const QDate &d)
{
    int godina, mesec, dan;
    d.getDate(&godina, &mesec, &dan);
    p = pisiDvocifreno(p, dan);
    *p++ = '.';
    p = pisiDvocifreno(p, mesec);
    *p++ = '.';
    return pisiGodinu(p, godina);
}

void dodajDatumSaTackama(QByteArray &out, const QDate &d)
{
    char t[kDatumNajvise];
    out.append(t, pisiDatumSaTackama(t, d) - t);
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
