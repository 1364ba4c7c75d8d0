/*
 * Builds the texts the order list shows and sorts by: party cells joined from three stored lines,
 * payment codes, dates, running numbers and the status-bar selection summary, plus the
 * case-folding byte comparison used for sorting. TekstStraneUtf8 splits the work into measuring
 * and writing, so a caller asks duzina first, makes that much room, then calls upisi.
 * DodajTekstDatuma does the date formatting and TekstDatuma only wraps it, and the QString
 * comparison converts both texts to UTF-8 and defers to the byte comparison, so both overloads
 * order texts the same way.
 */
#include "data/NaloziTekstovi.h"

#include "platform/NumberForms.h"
#include "platform/TextLines.h"

#include <algorithm>
#include <cstring>
#include <iterator>

QString TekstStrane(const QString &tekst)
{
    const auto [l1, l2, l3] = threeLineViews(tekst);
    QString out;
    // The 5 extra characters are the two separators, 3 for " - " and 2 for ", ".
    out.reserve(l1.size() + l2.size() + l3.size() + 5);
    out.append(l1).append(u" - ").append(l2).append(u", ").append(l3);
    return out;
}

TekstStraneUtf8::TekstStraneUtf8(QByteArrayView sacuvano)
{
    // Valid bytes are kept as views into the stored text with nothing copied; invalid bytes are
    // decoded through QString, which replaces the bad sequences, and the finished cell is kept
    // whole.
    if (sacuvano.isValidUtf8()) {
        m_linije = threeLineViews(sacuvano);
        // Must equal what upisi writes on this path: the three lines plus the 5 separator bytes.
        m_duzina = m_linije[0].size() + m_linije[1].size() + m_linije[2].size() + 5;
    } else {
        m_ispravljen = TekstStrane(QString::fromUtf8(sacuvano)).toUtf8();
        m_duzina = m_ispravljen.size();
    }
}

char *TekstStraneUtf8::upisi(char *gde) const
{
    // memcpy is skipped for empty pieces, whose data pointer may be null; gde advances after each
    // piece so the next one lands right after it.
    const auto kopiraj = [&gde](const char *od, qsizetype n) {
        if (n > 0)
            std::memcpy(gde, od, size_t(n));
        gde += n;
    };
    // A non-empty m_ispravljen marks the invalid-UTF-8 path; when set it is never empty, since
    // TekstStrane always yields at least the separators.
    if (!m_ispravljen.isEmpty()) {
        kopiraj(m_ispravljen.constData(), m_ispravljen.size());
        return gde;
    }
    kopiraj(m_linije[0].data(), m_linije[0].size());
    kopiraj(" - ", 3);
    kopiraj(m_linije[1].data(), m_linije[1].size());
    kopiraj(", ", 2);
    kopiraj(m_linije[2].data(), m_linije[2].size());
    return gde;
}

QString TekstStrane(const QString &linija1, const QString &linija2, const QString &linija3)
{
    return linija1 + QStringLiteral(" - ") + linija2 + QStringLiteral(", ") + linija3;
}

QString TekstSifre(qint64 sifra) { return sifra == 0 ? QString() : QString::number(sifra); }

void DodajTekstDatuma(QByteArray &out, const QDate &datum)
{
    if (!datum.isValid())
        return;
    const int godina = datum.year();
    // Years outside 1..9999 do not fit four digits, so they fall back to QDate::toString.
    if (godina < 1 || godina > 9999) {
        out.append(datum.toString(QStringLiteral("dd.MM.yyyy.")).toUtf8());
        return;
    }
    // Built by hand: the list formats a date for every row it sorts by date.
    const char znaci[] = {char('0' + datum.day() / 10),
                          char('0' + datum.day() % 10),
                          '.',
                          char('0' + datum.month() / 10),
                          char('0' + datum.month() % 10),
                          '.',
                          char('0' + godina / 1000),
                          char('0' + godina / 100 % 10),
                          char('0' + godina / 10 % 10),
                          char('0' + godina % 10),
                          '.'};
    out.append(znaci, qsizetype(std::size(znaci)));
}

QString TekstDatuma(const QDate &datum)
{
    QByteArray tekst;
    DodajTekstDatuma(tekst, datum);
    return QString::fromUtf8(tekst);
}

// brojRedova counts the rows already present, so 0 gives "1." and 41 gives "42.".
QString TekstRednogBroja(qsizetype brojRedova) { return QString::number(brojRedova + 1) + QLatin1Char('.'); }

QByteArray KljucSortiranja(const QString &tekst)
{
    QByteArray kljuc = tekst.toUtf8();
    // Only ASCII bytes are folded; UTF-8 multibyte sequences use bytes of 0x80 and above and stay
    // as they are, so the key matches PorediTekstoveNaloga.
    for (char &c : kljuc)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return kljuc;
}

int PorediTekstoveNaloga(QByteArrayView a, QByteArrayView b)
{
    const auto slozi = [](uchar c) { return c >= 'a' && c <= 'z' ? int(c) - 'a' + 'A' : int(c); };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Equal bytes skip the folding; bytes are taken as unsigned, so UTF-8 bytes sort after
        // ASCII. Example: 'a' (97) against 'B' (66) folds to 65 against 66 and returns -1.
        if (a[i] == b[i])
            continue;
        const int razlika = slozi(uchar(a[i])) - slozi(uchar(b[i]));
        if (razlika != 0)
            return razlika;
    }
    // All shared bytes match, so the shorter text comes first: "AB" against "abc" gives -1.
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int PorediTekstoveNaloga(const QString &a, const QString &b)
{
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    return PorediTekstoveNaloga(QByteArrayView(ua), QByteArrayView(ub));
}

QString TekstStatusaNaloga(qsizetype selektovano, qsizetype ukupno, double iznosSelektovanih, double iznosSvih,
                           const QString &valuta, const QLocale &lokal)
{
    return QStringLiteral("Broj selektovanih naloga = [") + QString::number(selektovano) + QLatin1Char('/')
        + QString::number(ukupno) + QStringLiteral("]       vrednost = [ ") + amountText(iznosSelektovanih, lokal)
        + QStringLiteral(" / ") + amountText(iznosSvih, lokal) + QLatin1Char(' ') + valuta + QStringLiteral(" ]");
}
