#include "exchange/IzvozKonverzije.h"

#include <cmath>
#include <limits>

namespace {

// UTF-8 of the Serbian letters with diacritics all begin with 0xC4 or 0xC5.
const char *zamenaZa(uchar prvi, uchar drugi)
{
    if (prvi == 0xC4) {
        switch (drugi) {
        case 0x8D: return "c";   // č
        case 0x87: return "c";   // ć
        case 0x91: return "dj";  // đ
        case 0x8C: return "C";   // Č
        case 0x86: return "C";   // Ć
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

bool imaDijakritike(QByteArrayView t)
{
    for (char c : t)
        if (uchar(c) == 0xC4 || uchar(c) == 0xC5)
            return true;
    return false;
}

void dodajUAscii(QByteArray &out, QByteArrayView t)
{
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i + 1 < n) {
            if (const char *z = zamenaZa(uchar(t[i]), uchar(t[i + 1]))) {
                out.append(z);
                ++i;
                continue;
            }
        }
        out.append(t[i]);
    }
}

void dodajSpace(QByteArray &out, qsizetype n)
{
    if (n > 0)
        out.append(n, ' ');
}

void dodajDvocifreno(QByteArray &out, int v)
{
    out.append(char('0' + v / 10 % 10));
    out.append(char('0' + v % 10));
}

void dodajGodinu(QByteArray &out, int y)
{
    if (y < 0) {
        out.append('-');
        y = -y;
    }
    const QByteArray digits = QByteArray::number(y);
    if (digits.size() < 4)
        out.append(4 - digits.size(), '0');
    out.append(digits);
}

} // namespace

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

QByteArray UAscii(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    dodajUAscii(out, text);
    return out;
}

void dodajTekst(QByteArray &out, QByteArrayView text, int width)
{
    const QByteArrayView t = TrimView(text);
    qsizetype written;
    if (!imaDijakritike(t)) {
        written = qMin<qsizetype>(t.size(), width);
        out.append(t.first(written));
    } else {
        QByteArray a;
        a.reserve(t.size() + 8);
        dodajUAscii(a, t);
        written = qMin<qsizetype>(a.size(), width);
        out.append(a.constData(), written);
    }
    dodajSpace(out, width - written);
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

QByteArray PopuniTekst(QByteArrayView text, int width)
{
    QByteArray out;
    out.reserve(width);
    dodajTekst(out, text, width);
    return out;
}

QByteArray PopuniNulama(QByteArrayView text, int width)
{
    QByteArray out;
    out.reserve(width);
    dodajNule(out, text, width);
    return out;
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
    bool nula = znacajnih == 0;
    if (!nula && znacajnih > 10)
        nula = true;
    else if (!nula && d.sliced(prva).toLongLong() > std::numeric_limits<qint32>::max())
        nula = true;
    if (nula)
        return QByteArray(width, ' ');
    return PopuniNulama(d, width);
}

QByteArray OcistiTekst(QByteArrayView text)
{
    QByteArray t = text.toByteArray();
    for (char &c : t)
        if (c == '\r' || c == '\n')
            c = ' ';
    return Trim(t);
}

QByteArray XmlTekst(QByteArrayView text)
{
    const QByteArray a = UAscii(OcistiTekst(text));
    QByteArray out;
    out.reserve(a.size() + 16);
    for (char c : a) {
        switch (c) {
        case '&': out.append("&amp;"); break;
        case '<': out.append("&lt;"); break;
        case '>': out.append("&gt;"); break;
        case '"': out.append("&quot;"); break;
        case '\'': out.append("&apos;"); break;
        default: out.append(c);
        }
    }
    return out;
}

QByteArrayView RedTekstaView(QByteArrayView text, int n)
{
    if (n < 0)
        return {};
    qsizetype pocetak = 0;
    int red = 0;
    const qsizetype size = text.size();
    while (pocetak < size) {
        qsizetype kraj = pocetak;
        while (kraj < size && text[kraj] != '\r' && text[kraj] != '\n')
            ++kraj;
        if (red == n)
            return TrimView(text.sliced(pocetak, kraj - pocetak));
        if (kraj < size && text[kraj] == '\r' && kraj + 1 < size && text[kraj + 1] == '\n')
            ++kraj;
        pocetak = kraj + 1;
        ++red;
    }
    return {};
}

QByteArray RedTeksta(QByteArrayView text, int n) { return RedTekstaView(text, n).toByteArray(); }

QByteArray Racun18(QByteArrayView account) { return PopuniNulama(SamoCifre(account), 18); }

QByteArray RacunSaCrtama(QByteArrayView account)
{
    const QByteArray a = Racun18(account);
    QByteArray out;
    out.reserve(20);
    out.append(a.sliced(0, 3)).append('-').append(a.sliced(3, 13)).append('-').append(a.sliced(16, 2));
    return out;
}

namespace {

// Hundredths as a whole number, an exact half going to the even neighbour (the
// default rounding mode); -0 is written as 0.
double uPare(double amount) { return std::nearbyint(amount * 100.0) + 0.0; }

QByteArray celiBroj(double v)
{
    if (std::fabs(v) < 9.0e18)
        return QByteArray::number(qint64(v));
    return QByteArray::number(v, 'f', 0);
}

} // namespace

QByteArray IznosUParama(double amount) { return celiBroj(uPare(amount)); }

QByteArray IznosSaTackom(double amount)
{
    // Formed from the same rounded hundredths as the para fields, so both forms of an
    // amount always agree; no locale is involved, the point is always ".".
    const double pare = uPare(amount);
    const bool negativan = pare < 0;
    QByteArray cifre = celiBroj(std::fabs(pare));
    if (cifre.size() < 3)
        cifre.prepend(3 - cifre.size(), '0');
    QByteArray out;
    out.reserve(cifre.size() + 2);
    if (negativan)
        out.append('-');
    out.append(cifre.first(cifre.size() - 2)).append('.').append(cifre.last(2));
    return out;
}

QByteArray DatumDDMMYY(const QDate &d)
{
    QByteArray out;
    out.reserve(6);
    dodajDvocifreno(out, d.day());
    dodajDvocifreno(out, d.month());
    dodajDvocifreno(out, std::abs(d.year()) % 100);
    return out;
}

QByteArray DatumDDMMYYYY(const QDate &d)
{
    QByteArray out;
    out.reserve(8);
    dodajDvocifreno(out, d.day());
    dodajDvocifreno(out, d.month());
    dodajGodinu(out, d.year());
    return out;
}

QByteArray DatumISO(const QDate &d)
{
    QByteArray out;
    out.reserve(19);
    dodajGodinu(out, d.year());
    out.append('-');
    dodajDvocifreno(out, d.month());
    out.append('-');
    dodajDvocifreno(out, d.day());
    out.append("T08:00:00");
    return out;
}

QByteArray DatumSaTackama(const QDate &d)
{
    QByteArray out;
    out.reserve(10);
    dodajDvocifreno(out, d.day());
    out.append('.');
    dodajDvocifreno(out, d.month());
    out.append('.');
    dodajGodinu(out, d.year());
    return out;
}

QByteArray DatumSaCrtama(const QDate &d)
{
    QByteArray out;
    out.reserve(8);
    dodajDvocifreno(out, d.day());
    out.append('/');
    dodajDvocifreno(out, d.month());
    out.append('/');
    dodajDvocifreno(out, std::abs(d.year()) % 100);
    return out;
}
