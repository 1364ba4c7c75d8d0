/*
 * Writes order lists into a one-sheet Excel 97-2003 workbook held in memory. The constructor puts
 * the captions in row 0, dodaj fills one row per order from row 1 on, and snimi saves the
 * workbook. RadnaSveskaListe feeds the orders a filter selects straight from the database into a
 * sheet named "Upit". It first asks RadnaSveskaListeSporna for a check by query when the filter's
 * limit does not already keep the list within the sheet. ExportExcel does the same for orders
 * already in memory, with no check beforehand.
 */
#include "exchange/IzvozExcel.h"

#include "data/BazaExcel.h"
#include "exchange/IzvozGreska.h"
#include "platform/TextLines.h"
#include "platform/workbook/XlsWorkbook.h"

using workbook::XlsWorkbook;

namespace {

// With the captions in row 0, order rows run from 1 to kNajviseNaloga.
constexpr int kNajviseNaloga = XlsWorkbook::kMaxRows - 1;  // below the caption row

IzvozGreska previseNaloga()
{
    // QString::arg fills every %1 marker, so both places in the message show the same limit.
    return IzvozGreska(QStringLiteral("Lista ima više od %1 naloga, a list Excel 97-2003 fajla prima najviše %1 "
                                      "naloga. Suzite filter ili postavite Limit.")
                           .arg(kNajviseNaloga));
}

}  // namespace

const QStringList &NasloviKolonaExcel()
{
    // Built once and shared by every call; the column order here must match the columns dodaj
    // writes.
    static const QStringList naslovi{QString::fromUtf8("Platilac – naziv"),
                                     QString::fromUtf8("Platilac-adresa"),
                                     QString::fromUtf8("Platilac-mesto"),
                                     QString::fromUtf8("Svrha – I red"),
                                     QString::fromUtf8("Svrha – II red"),
                                     QString::fromUtf8("Svrha – III red"),
                                     QString::fromUtf8("Primalac – naziv"),
                                     QString::fromUtf8("Primalac – adresa"),
                                     QString::fromUtf8("Primalac – mesto"),
                                     QString::fromUtf8("Šifra plaćanja"),
                                     QString::fromUtf8("Valuta"),
                                     QString::fromUtf8("Iznos"),
                                     QString::fromUtf8("Račun 1"),
                                     QString::fromUtf8("Model"),
                                     QString::fromUtf8("Poziv na broj"),
                                     QString::fromUtf8("Račun 2"),
                                     QString::fromUtf8("Model"),
                                     QString::fromUtf8("Poziv na broj"),
                                     QString::fromUtf8("Mesto prijema naloga")};
    return naslovi;
}

FileDialogRequest ZahtevSaveDialog1()
{
    FileDialogRequest r;
    r.title = QString::fromUtf8("Sačuvaj u");
    r.filter = QStringLiteral("Excel file (.xls) (*.xls)");
    r.overwritePrompt = false;
    return r;
}

ListaNalogaExcel::ListaNalogaExcel(const QString &imeLista) : m_sveska(imeLista)
{
    const QStringList &naslovi = NasloviKolonaExcel();
    for (int k = 0; k < naslovi.size(); ++k)
        m_sveska.writeText(0, k, naslovi[k]);
}

void ListaNalogaExcel::dodaj(const Nalog &n)
{
    // m_red starts at 1, so rows 1 to kNajviseNaloga pass; the next order throws before any cell
    // is written.
    if (m_red > kNajviseNaloga)
        throw previseNaloga();
    const auto tekst = [&](int kolona, const QByteArray &utf8) {
        m_sveska.writeText(m_red, kolona, QByteArrayView(utf8));
    };
    const auto linije = [&](int kolona, const QByteArray &utf8) {
        // Each three-line text fills three adjacent columns: payer 0-2, purpose 3-5, payee 6-8.
        const std::array<QByteArrayView, 3> l = threeLineViews(QByteArrayView(utf8));
        for (int i = 0; i < 3; ++i)
            m_sveska.writeText(m_red, kolona + i, l[size_t(i)]);
    };
    linije(0, n.platilac);
    linije(3, n.opis);
    linije(6, n.primalac);
    // A missing payment code becomes the number 0, not an empty cell.
    m_sveska.writeNumber(m_red, 9, double(n.sifPl.value_or(0)), XlsWorkbook::Align::Right);
    tekst(10, n.valuta);
    m_sveska.writeNumber(m_red, 11, n.iznos, XlsWorkbook::Align::Right);
    tekst(12, n.rnPl);
    // The models are written as numbers without the right-alignment argument the code and the
    // amount get.
    m_sveska.writeNumber(m_red, 13, double(n.mod1.value_or(0)));
    tekst(14, n.poz1);
    tekst(15, n.rnPr);
    m_sveska.writeNumber(m_red, 16, double(n.mod2.value_or(0)));
    tekst(17, n.poz2);
    tekst(18, n.mesto);
    // The row counter moves only after the whole row is written.
    ++m_red;
}

void ListaNalogaExcel::snimi(const QString &fileName) const { m_sveska.save(fileName); }

ListaNalogaExcel RadnaSveskaListe(BazaExcel &baza, const FilterNalogaVrednosti &filter)
{
    // A list that the filter's limit keeps within the sheet needs no check first.
    if (filter.limit < 0 || filter.limit > kNajviseNaloga)
        RadnaSveskaListeSporna(baza, filter);
    ListaNalogaExcel lista(QStringLiteral("Upit"));
    // Rows follow the order NaloziFiltera hands them over. A throw from dodaj leaves this call,
    // and no workbook is returned.
    baza.NaloziFiltera(filter, [&](const Nalog &n) { lista.dodaj(n); });
    return lista;
}

bool RadnaSveskaListeSporna(BazaExcel &baza, const FilterNalogaVrednosti &filter)
{
    // One query over the filtered orders, checked against the row limit and the longest text a
    // cell takes.
    const BazaExcel::RizikNaloga rizik = baza.NaloziFilteraSporni(filter, kNajviseNaloga, XlsWorkbook::kMaxText);
    // Nothing else the sheet refuses: it would fail at its last row, so it fails now.
    if (rizik.previse && !rizik.sporni)
        throw previseNaloga();
    // previse alone has already thrown above. sporni alone, or both flags, returns true; neither
    // returns false.
    return rizik.sporni || rizik.previse;
}

void ExportExcel(const QList<Nalog> &nalozi, const QString &imeLista, const QString &fileName)
{
    ListaNalogaExcel lista(imeLista);
    // No check beforehand: the order after kNajviseNaloga throws inside dodaj, so snimi is never
    // reached.
    for (const Nalog &n : nalozi)
        lista.dodaj(n);
    lista.snimi(fileName);
}
