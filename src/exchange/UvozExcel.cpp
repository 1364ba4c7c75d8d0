#include "exchange/UvozExcel.h"

#include "exchange/CitanjeUnapred.h"

#include <QDir>
#include <QStringBuilder>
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

void CitajNaloge(const QString &fileName, const QLocale &lokal, const std::function<bool(UvezeniNalog &&)> &naNalog)
{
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
        return naNalog(std::move(n));
    });
}

QList<UvezeniNalog> CitajNaloge(const QString &fileName, const QLocale &lokal)
{
    QList<UvezeniNalog> nalozi;
    CitajNaloge(fileName, lokal, [&](UvezeniNalog &&n) {
        nalozi.append(std::move(n));
        return true;
    });
    return nalozi;
}

void UveziKomitenteIzFajla(const QString &fileName, BazaExcel &baza, const QLocale &lokal)
{
    baza.UveziKomitente(CitajKomitente(fileName, lokal));
}

void UveziNalogeIzFajla(const QString &fileName, int pozicijaVrste, BazaExcel &baza, const QLocale &lokal)
{
    // The rows are read ahead on a thread of their own while the ones before are inserted;
    // a row that does not convert ends the unit of work, and so nothing is written.
    // Their texts are made UTF-8 there too, as the insert binds them.
    CitanjeUnapred<NalogZaUnos> redovi([fileName, lokal](const CitanjeUnapred<NalogZaUnos>::Predaj &predaj) {
        CitajNaloge(fileName, lokal, [&](UvezeniNalog &&n) { return predaj(NalogZaUnos::iz(n)); });
    });
    baza.UveziNaloge(pozicijaVrste + 1, [&] { return redovi.sledeci(); });
}
