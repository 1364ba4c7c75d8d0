/*
 * Fills a dot-matrix order from a stored one and lays it out as a byte job: each job starts with
 * prefix(), continues with the lines of layout A or B and ends with a form feed. Free-text fields
 * pass through Zameni, while accounts, codes and dates are only encoded as UTF-8. Printing writes
 * the job to the print file first and then sends it raw to the installed printer at StampacIndex.
 */
#include "printing/NalogVirman.h"

#include "data/Nalog.h"
#include "platform/Database.h"
#include "platform/NumberForms.h"
#include "platform/Printers.h"
#include "printing/PrintFile.h"
#include "printing/PrintFormats.h"
#include "printing/Zameni.h"

using namespace printfmt;

namespace {

constexpr char LF = '\x0A';
// Ends each job and ejects the form.
constexpr char FF = '\x0C';

// The first three lines of a stored three-line text; missing lines are empty.
void fieldLines(const QByteArray &text, QString &l1, QString &l2, QString &l3)
{
    auto [a, b, c] = Linije(text);
    l1 = std::move(a);
    l2 = std::move(b);
    l3 = std::move(c);
}

// A model or code as digits, empty for none (a model stored as empty text included).
QString integerText(std::optional<qint64> v) { return v ? QString::number(*v) : QString(); }

// An invalid date becomes 0, which shortDate turns into an empty field.
double dateValue(const QDate &d) { return d.isValid() ? dbdate::toOle(QDateTime(d, QTime(0, 0))) : 0; }

// Z is used for free text, and B for numbers, accounts and dates, which are only encoded.
QByteArray Z(const QString &s) { return Zameni(s.toUtf8()); }
QByteArray B(const QString &s) { return s.toUtf8(); }

}  // namespace

void TNalogVirman::fillFrom(const Nalog &n, const QLocale &locale)
{
    fieldLines(n.platilac, Platilac1, Platilac2, Platilac3);
    fieldLines(n.opis, Svrha1, Svrha2, Svrha3);
    fieldLines(n.primalac, Primalac1, Primalac2, Primalac3);
    SifPl = integerText(n.sifPl);
    Valuta = QString::fromUtf8(n.valuta);
    // An amount of zero leaves Iznos empty, so neither the "= " nor any number is printed.
    Iznos = n.iznos == 0 ? QString() : amountText(n.iznos, locale);
    RnPl = QString::fromUtf8(n.rnPl);
    Mod1 = integerText(n.mod1);
    Poz1 = QString::fromUtf8(n.poz1);
    RnPr = QString::fromUtf8(n.rnPr);
    Mod2 = integerText(n.mod2);
    Poz2 = QString::fromUtf8(n.poz2);
    Mesto = QString::fromUtf8(n.mesto);
    Datum = dateValue(n.datum);
    DValute = dateValue(n.dValute);
    Hitno = n.hitno;
}

QByteArray TNalogVirman::prefix() const
{
    QByteArray p("\x1B\x40", 2);  // reset
    if (PismoLatinica)
        p.append("\x1B\x28\x74\x03\x00\x31\x0A\x00", 8);  // character table 1: Latin
    // When both scripts are chosen, both tables are sent and the Cyrillic one, coming last, is the
    // one in effect.
    if (PismoCirilica)
        p.append("\x1B\x28\x74\x03\x00\x31\x06\x00", 8);  // character table 1: Cyrillic
    p.append("\x1B\x43\x00\x04", 4);  // page length 4 inches
    p.append("\x1B\x6C\x01", 3);  // left margin 1
    p.append("\x1B\x78\x31", 3);  // near-letter quality
    return p;
}

QByteArray TNalogVirman::layoutA() const
{
    // The amount is printed after "= ", for example "= 1.234,56".
    const QByteArray amt = Iznos.isEmpty() ? QByteArray() : "= " + B(Iznos);
    const QByteArray d1 = B(shortDate(Datum));
    const QByteArray d2 = B(shortDate(DValute));
    // A comma separates the place from the date, or a single space when there is no place.
    const QByteArray sep = Mesto.isEmpty() ? " " : ",";
    const QByteArray urgent = Hitno ? "X" : "";

    QByteArray j = prefix();
    j += LF + Z(Platilac1);
    // Only the literal "0" takes the short row; an empty code (none) still takes this branch, with
    // the code printed as six blanks.
    if (SifPl != QLatin1String("0"))
        j += LF + leftJustified(Z(Platilac2), 41) + ' ' + leftJustified(B(SifPl), 6) + ' '
            + leftJustified(B(Valuta), 10) + ' ' + rightJustified(amt, 15);
    else
        j += LF + leftJustified(Z(Platilac2), 43) + spaces(4) + leftJustified(B(Valuta), 8) + amt;
    j += LF + Z(Platilac3);
    j += QByteArray(2, LF) + spaces(50) + B(RnPl);
    j += LF + Z(Svrha1);
    j += LF + Z(Svrha2);
    // A model "0" prints no model and puts Poz1 at column 50; any other model, empty included,
    // fills ten columns and puts Poz1 at column 53.
    if (Mod1 == QLatin1String("0"))
        j += LF + leftJustified(Z(Svrha3), 43) + spaces(7) + B(Poz1);
    else
        j += LF + leftJustified(Z(Svrha3), 43) + leftJustified(B(Mod1), 10) + B(Poz1);
    j += QByteArray(2, LF);
    j += LF + leftJustified(Z(Primalac1), 50) + B(RnPr);
    j += LF + Z(Primalac2);
    j += LF + Z(Primalac3);
    // Likewise for the credit side: Poz2 starts at column 51 for a model "0" and at column 53
    // otherwise.
    if (Mod2 == QLatin1String("0"))
        j += LF + spaces(43) + spaces(8) + B(Poz2);
    else
        j += LF + spaces(43) + leftJustified(B(Mod2), 10) + B(Poz2);
    j += QByteArray(2, LF);
    // None of the justifications cut text, so a place longer than 10 bytes pushes the dates and
    // the urgent mark to the right.
    j += LF + spaces(16) + rightJustified(Z(Mesto), 10) + sep + leftJustified(d1, 9) + spaces(6) + rightJustified(d2, 9)
        + spaces(15) + urgent;
    j += FF;
    return j;
}

QByteArray TNalogVirman::layoutB()
{
    // Clearing Mod1 and Mod2 changes the object itself, which is why the dot-matrix run refills it
    // before every copy.
    if (Mod1 == QLatin1String("0"))
        Mod1.clear();
    if (Mod2 == QLatin1String("0"))
        Mod2.clear();

    const QByteArray amt = Iznos.isEmpty() ? QByteArray() : "= " + B(Iznos);
    const QByteArray d1 = B(shortDate(Datum));
    const QByteArray d2 = B(shortDate(DValute));
    const QByteArray sep = Mesto.isEmpty() ? " " : ",";

    QByteArray j = prefix();
    j += LF + rightJustified(B(RnPl), 70);
    j += LF;
    j += LF + Z(Platilac1);
    // The payer's second and third lines share one row, joined by ", ".
    j += LF + leftJustified(Z(Platilac2) + ", " + Z(Platilac3), 40) + ' ' + leftJustified(B(Mod1), 8) + ' '
        + rightJustified(B(Poz1), 18);
    j += QByteArray(3, LF) + rightJustified(amt, 52) + ' ' + rightJustified(B(SifPl), 20);
    j += LF + Z(Svrha1);
    j += LF + Z(Svrha2);
    j += LF + leftJustified(Z(Svrha3), 40) + ' ' + rightJustified(B(RnPr), 29);
    j += QByteArray(3, LF) + leftJustified(Z(Primalac1), 40) + ' ' + leftJustified(B(Mod2), 8) + ' '
        + rightJustified(B(Poz2), 18);
    j += LF + Z(Primalac2) + ", " + Z(Primalac3);
    j += LF;
    j += LF + rightJustified(d2, 72);
    j += QByteArray(3, LF) + rightJustified(Z(Mesto), 60) + sep + leftJustified(d1, 9);
    j += FF;
    return j;
}

void TNalogVirman::StampajObrazacA() { printJob(layoutA()); }

void TNalogVirman::StampajObrazacB() { printJob(layoutB()); }

// The file gets the job followed by CR LF, while the printer gets the job without them.
void TNalogVirman::printJob(const QByteArray &job)
{
    // The file first: when it cannot be written the job is not sent.
    printfile::write(ProgramDir, job + "\r\n");
    PosaljiStampacu(job);
}

void TNalogVirman::PosaljiStampacu(const QByteArray &job)
{
    // For any other mode nothing is sent, although the print file has already been written.
    if (NacinStampe != 0 && NacinStampe != 1)
        return;
    // The printer is chosen for this job alone; no printer setting of the program changes.
    const QStringList installed = printers::installedPrinters();
    // The index is checked against the printers installed at the moment of sending.
    if (StampacIndex < 0 || StampacIndex >= installed.size())
        throw PrinterError(QStringLiteral("Štampač broj %1 nije instaliran (instalirano: %2).")
                               .arg(StampacIndex)
                               .arg(installed.size()));
    printers::printRaw(installed.at(StampacIndex), job, QStringLiteral("TORVELA APP"));
}
