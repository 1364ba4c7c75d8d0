#include "exchange/IzvozExcel.h"

#include "data/BazaExcel.h"
#include "exchange/IzvozGreska.h"
#include "platform/workbook/XlsWorkbook.h"

using workbook::XlsWorkbook;

namespace {

constexpr int kNajviseNaloga = XlsWorkbook::kMaxRows - 1;  // below the caption row

void proveriBroj(qsizetype broj)
{
    if (broj > kNajviseNaloga)
        throw IzvozGreska(QStringLiteral("Lista ima %1 naloga, a list Excel 97-2003 fajla prima najviše %2 naloga. "
                                         "Suzite filter ili postavite Limit.")
                              .arg(broj)
                              .arg(kNajviseNaloga));
}

} // namespace

const QStringList &NasloviKolonaExcel()
{
    static const QStringList naslovi{
        QString::fromUtf8("Platilac – naziv"),  QString::fromUtf8("Platilac-adresa"),
        QString::fromUtf8("Platilac-mesto"),     QString::fromUtf8("Svrha – I red"),
        QString::fromUtf8("Svrha – II red"),     QString::fromUtf8("Svrha – III red"),
        QString::fromUtf8("Primalac – naziv"),   QString::fromUtf8("Primalac – adresa"),
        QString::fromUtf8("Primalac – mesto"),   QString::fromUtf8("Šifra plaćanja"),
        QString::fromUtf8("Valuta"),             QString::fromUtf8("Iznos"),
        QString::fromUtf8("Račun 1"),            QString::fromUtf8("Model"),
        QString::fromUtf8("Poziv na broj"),      QString::fromUtf8("Račun 2"),
        QString::fromUtf8("Model"),              QString::fromUtf8("Poziv na broj"),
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

void ExportExcel(const QList<Nalog> &nalozi, const QString &imeLista, const QString &fileName)
{
    proveriBroj(nalozi.size());
    XlsWorkbook sveska(imeLista);
    sveska.reserve((nalozi.size() + 1) * 19);
    const QStringList &naslovi = NasloviKolonaExcel();
    for (int k = 0; k < naslovi.size(); ++k)
        sveska.writeText(0, k, naslovi[k]);

    int red = 1;
    const auto tekst = [&](int kolona, const QByteArray &utf8) { sveska.writeText(red, kolona, QString::fromUtf8(utf8)); };
    const auto linije = [&](int kolona, const QByteArray &utf8) {
        const TriLinije l = Linije(utf8);
        for (int i = 0; i < 3; ++i)
            sveska.writeText(red, kolona + i, l[size_t(i)]);
    };
    for (const Nalog &n : nalozi) {
        linije(0, n.platilac);
        linije(3, n.opis);
        linije(6, n.primalac);
        sveska.writeNumber(red, 9, double(n.sifPl.value_or(0)), XlsWorkbook::Align::Right);
        tekst(10, n.valuta);
        sveska.writeNumber(red, 11, n.iznos, XlsWorkbook::Align::Right);
        tekst(12, n.rnPl);
        sveska.writeNumber(red, 13, double(n.mod1.value_or(0)));
        tekst(14, n.poz1);
        tekst(15, n.rnPr);
        sveska.writeNumber(red, 16, double(n.mod2.value_or(0)));
        tekst(17, n.poz2);
        tekst(18, n.mesto);
        ++red;
    }
    sveska.save(fileName);
}

void IzvozListeUExcel(BazaExcel &baza, const FilterNalogaVrednosti &filter)
{
    const QList<Nalog> nalozi = baza.NaloziFiltera(filter);
    proveriBroj(nalozi.size());  // before the user picks a file
    const QString fajl = prompts().saveFileName(ZahtevSaveDialog1());
    if (fajl.isEmpty())
        return;
    ExportExcel(nalozi, QStringLiteral("Upit"), fajl);
}
