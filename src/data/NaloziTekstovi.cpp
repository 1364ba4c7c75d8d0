#include "data/NaloziTekstovi.h"

#include "platform/NumberForms.h"
#include "platform/TextLines.h"

#include <algorithm>
#include <iterator>

QString TekstStrane(const QString &tekst)
{
    const auto [l1, l2, l3] = threeLineViews(tekst);
    QString out;
    out.reserve(l1.size() + l2.size() + l3.size() + 5);
    out.append(l1).append(u" - ").append(l2).append(u", ").append(l3);
    return out;
}

QString TekstStrane(const QString &linija1, const QString &linija2, const QString &linija3)
{
    return linija1 + QStringLiteral(" - ") + linija2 + QStringLiteral(", ") + linija3;
}

QString TekstSifre(qint64 sifra)
{
    return sifra == 0 ? QString() : QString::number(sifra);
}

QString TekstDatuma(const QDate &datum)
{
    if (!datum.isValid())
        return QString();
    const int godina = datum.year();
    if (godina < 1 || godina > 9999)
        return datum.toString(QStringLiteral("dd.MM.yyyy."));
    // Built by hand: the list formats a date for every row of a fill.
    const char16_t znaci[] = {char16_t(u'0' + datum.day() / 10), char16_t(u'0' + datum.day() % 10), u'.',
                              char16_t(u'0' + datum.month() / 10), char16_t(u'0' + datum.month() % 10), u'.',
                              char16_t(u'0' + godina / 1000), char16_t(u'0' + godina / 100 % 10),
                              char16_t(u'0' + godina / 10 % 10), char16_t(u'0' + godina % 10), u'.'};
    return QString(reinterpret_cast<const QChar *>(znaci), qsizetype(std::size(znaci)));
}

QString TekstRednogBroja(qsizetype brojRedova)
{
    return QString::number(brojRedova + 1) + QLatin1Char('.');
}

QByteArray KljucSortiranja(const QString &tekst)
{
    QByteArray kljuc = tekst.toUtf8();
    for (char &c : kljuc)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return kljuc;
}

int PorediTekstoveNaloga(const QString &a, const QString &b)
{
    const QByteArray ka = KljucSortiranja(a);
    const QByteArray kb = KljucSortiranja(b);
    const qsizetype n = std::min(ka.size(), kb.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int razlika = int(uchar(ka[i])) - int(uchar(kb[i]));
        if (razlika != 0)
            return razlika;
    }
    return ka.size() < kb.size() ? -1 : (ka.size() > kb.size() ? 1 : 0);
}

QString TekstStatusaNaloga(qsizetype selektovano, qsizetype ukupno, double iznosSelektovanih, double iznosSvih,
                           const QString &valuta, const QLocale &lokal)
{
    return QStringLiteral("Broj selektovanih naloga = [") + QString::number(selektovano) + QLatin1Char('/')
           + QString::number(ukupno) + QStringLiteral("]       vrednost = [ ") + amountText(iznosSelektovanih, lokal)
           + QStringLiteral(" / ") + amountText(iznosSvih, lokal) + QLatin1Char(' ') + valuta
           + QStringLiteral(" ]");
}
