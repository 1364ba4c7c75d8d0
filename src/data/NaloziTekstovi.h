// The texts of the order list: cells, the sort comparison and the selection summary.
// Plain functions, so the list, the commands that rewrite its cells and the tests share them.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QLocale>
#include <QString>
#include <array>

// Columns of the order list.
enum KolonaNaloga {
    KolonaBr = 0,
    KolonaPlatilac = 1,
    KolonaPrimalac = 2,
    KolonaSifra = 3,
    KolonaIznos = 4,
    KolonaDatum = 5,
    KolonaValuta = 6,
    BrojKolonaNaloga = 7
};

// A stored three-line party text as a cell: line 1 + " - " + line 2 + ", " + line 3.
// Lines end at CR LF, LF or CR; missing lines are empty (NULL gives " - , ").
QString TekstStrane(const QString &tekst);
QString TekstStrane(const QString &linija1, const QString &linija2, const QString &linija3);
// TekstStrane of a stored text given as UTF-8 bytes, as UTF-8: its length first, then
// written where the caller has made room. Bytes that are no valid UTF-8 read as
// QString::fromUtf8 reads them. The stored bytes must outlive it.
class TekstStraneUtf8
{
public:
    explicit TekstStraneUtf8(QByteArrayView sacuvano);
    qsizetype duzina() const { return m_duzina; }
    // Writes the cell at `gde` and returns the end of what it wrote.
    char *upisi(char *gde) const;

private:
    std::array<QByteArrayView, 3> m_linije;
    QByteArray m_ispravljen;  // the whole cell, when the bytes were no UTF-8
    qsizetype m_duzina = 0;
};
// The payment code as decimal text; empty for 0 (and so for NULL).
QString TekstSifre(qint64 sifra);
// "dd.mm.yyyy." (with the final point); empty for an invalid (NULL) date.
QString TekstDatuma(const QDate &datum);
// TekstDatuma as UTF-8, appended to `out`.
void DodajTekstDatuma(QByteArray &out, const QDate &datum);
// The running number of a row appended after `brojRedova` rows: "1.", "2.", ...
QString TekstRednogBroja(qsizetype brojRedova);

// The list's text comparison: UTF-8 bytes, ASCII a-z folded to A-Z and nothing else,
// the difference of the first differing bytes, a prefix before the longer text.
int PorediTekstoveNaloga(const QString &a, const QString &b);
int PorediTekstoveNaloga(QByteArrayView a, QByteArrayView b);  // the texts as UTF-8
// The bytes that comparison looks at: comparing two keys as unsigned byte strings
// gives the sign of PorediTekstoveNaloga.
QByteArray KljucSortiranja(const QString &tekst);

// What a row of the list shows after "Br.": the party cells as shown ("line 1 - line 2,
// line 3"), the payment code, the issue date (invalid: none) and the currency. The
// "IZNOS" cell shows the amount of the row's TNalozi.
struct StavkaNaloga
{
    QString platilac;
    QString primalac;
    qint64 sifra = 0;
    QDate datum;
    QString valuta;
};

// The selection summary of the status bar under the list.
QString TekstStatusaNaloga(qsizetype selektovano, qsizetype ukupno, double iznosSelektovanih, double iznosSvih,
                           const QString &valuta, const QLocale &lokal);
