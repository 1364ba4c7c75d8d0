/*
 * Reads and writes the program's options in an INI file through one table that pairs each key with
 * its section and the Opcije field it fills. Listing the keys, reading, formatting one option as
 * text and writing all walk that table, so a new entry makes its key known to every one of them.
 * Each field is a member pointer held in a variant, and a visitor built from lambdas picks the
 * int, bool or QString read or format. Margins are kept apart: their keys carry the type number
 * plus one as a suffix, and their defaults depend on the type.
 */
#include "data/Opcije.h"

#include "platform/IniFile.h"

#include <variant>

namespace {

const QString kProgram = QStringLiteral("Program");
const QString kOpcije = QStringLiteral("Opcije");

struct Kljuc
{
    // A reference, so it must name the namespace-level section constants, which live as long as
    // the table.
    const QString &sekcija;
    const char *ime;
    std::variant<int Opcije::*, bool Opcije::*, QString Opcije::*> polje;
};

// Built once, on the first call; the entries' order is the order KljuceviOpcija returns.
const QList<Kljuc> &kljucevi()
{
    static const QList<Kljuc> sve{
        {kProgram, "ActivePage", &Opcije::ActivePage},
        {kProgram, "IdFirmeDef", &Opcije::IdFirmeDef},
        {kProgram, "IdJediniceDef", &Opcije::IdJediniceDef},
        {kProgram, "idBankaPMDef", &Opcije::idBankaPMDef},
        {kProgram, "BrKopija", &Opcije::BrKopija},
        {kProgram, "AutoFil", &Opcije::AutoFil},
        {kProgram, "BezDatuma", &Opcije::BezDatuma},
        {kProgram, "id_vrste", &Opcije::id_vrste},
        {kProgram, "id_statusa", &Opcije::id_statusa},
        {kProgram, "id_onprintstatus", &Opcije::id_onprintstatus},
        {kProgram, "id_onexportstatus", &Opcije::id_onexportstatus},
        {kProgram, "Width", &Opcije::Width},
        {kProgram, "Height", &Opcije::Height},
        {kProgram, "WS", &Opcije::WS},
        {kOpcije, "PrinterVir", &Opcije::PrinterVir},
        {kOpcije, "PrinterVirTip", &Opcije::PrinterVirTip},
        {kOpcije, "valuta", &Opcije::valuta},
        {kOpcije, "sifPlUplata", &Opcije::sifPlUplata},
        {kOpcije, "sifPlPrenos", &Opcije::sifPlPrenos},
        {kOpcije, "PapirTip", &Opcije::PapirTip},
        {kOpcije, "PapirVel", &Opcije::PapirVel},
        {kOpcije, "PapirOrent", &Opcije::PapirOrent},
        {kOpcije, "PlatilacPrimalac", &Opcije::PlatilacPrimalac},
        {kOpcije, "BlankoNalog", &Opcije::BlankoNalog},
        {kOpcije, "BrKopijaNaloga", &Opcije::BrKopijaNaloga},
        {kOpcije, "AutoKorekcijaRN", &Opcije::AutoKorekcijaRN},
        {kOpcije, "VrstaPismaMatricniLatinica", &Opcije::VrstaPismaMatricniLatinica},
        {kOpcije, "VrstaPismaMatricniCirilica", &Opcije::VrstaPismaMatricniCirilica},
    };
    return sve;
}

// Inherits each lambda's call operator, so std::visit calls the one whose member-pointer type
// matches the variant's alternative.
template <class... F>
struct Posetilac : F...
{
    using F::operator()...;
};
// Lets Posetilac{...} deduce its base classes from the lambdas given.
template <class... F>
Posetilac(F...) -> Posetilac<F...>;

}  // namespace

QStringList KljuceviOpcija()
{
    QStringList imena;
    for (const Kljuc &k : kljucevi())
        imena.append(QString::fromLatin1(k.ime));
    return imena;
}

Opcije ProcitajOpcije(const QString &putanja)
{
    const IniFile ini(putanja);
    Opcije o;
    for (const Kljuc &k : kljucevi()) {
        const QString ime = QString::fromLatin1(k.ime);
        // Each read passes the field's current value as the default, so a missing key leaves
        // Opcije's own default in place.
        std::visit(Posetilac{[&](int Opcije::*p) { o.*p = ini.readInteger(k.sekcija, ime, o.*p); },
                             [&](bool Opcije::*p) { o.*p = ini.readBool(k.sekcija, ime, o.*p); },
                             [&](QString Opcije::*p) { o.*p = ini.readString(k.sekcija, ime, o.*p); }},
                   k.polje);
    }
    return o;
}

QString TekstOpcije(const Opcije &o, const QString &kljuc)
{
    // Linear search by key name; an unknown key falls through to an empty string, and bools are
    // written as "1" or "0".
    for (const Kljuc &k : kljucevi())
        if (kljuc == QLatin1String(k.ime))
            return std::visit(
                Posetilac{[&](int Opcije::*p) { return QString::number(o.*p); },
                          [&](bool Opcije::*p) { return o.*p ? QStringLiteral("1") : QStringLiteral("0"); },
                          [&](QString Opcije::*p) { return o.*p; }},
                k.polje);
    return QString();
}

void UpisiOpcije(const QString &putanja, const Opcije &o, const QSet<QString> &zaUpis)
{
    // With nothing to write the INI file is never opened.
    if (zaUpis.isEmpty())
        return;
    IniFile ini(putanja);
    for (const Kljuc &k : kljucevi()) {
        const QString ime = QString::fromLatin1(k.ime);
        // Keys outside zaUpis are not written.
        if (zaUpis.contains(ime))
            ini.writeString(k.sekcija, ime, TekstOpcije(o, ime));
    }
    // The written values reach the file only with this call.
    ini.updateFile();
}

Margine ProcitajMargine(const QString &putanja, int tip)
{
    const IniFile ini(putanja);
    // The suffix is tip + 1: tip 0 uses "MariginaTop1", tip 1 uses "MariginaTop2".
    const QString n = QString::number(tip + 1);
    Margine m;
    // Defaults: tip 0 gives top 30, left 40 and no line; any other tip gives top 20, left 0 and
    // the line shown.
    m.top = ini.readInteger(kOpcije, QStringLiteral("MariginaTop") + n, tip == 0 ? 30 : 20);
    m.left = ini.readInteger(kOpcije, QStringLiteral("MariginaLeft") + n, tip == 0 ? 40 : 0);
    m.prikazLinije = ini.readBool(kOpcije, QStringLiteral("PrikazLinije") + n, tip != 0);
    return m;
}

void UpisiMargine(const QString &putanja, int tip, const Margine &m)
{
    IniFile ini(putanja);
    const QString n = QString::number(tip + 1);
    ini.writeInteger(kOpcije, QStringLiteral("MariginaTop") + n, m.top);
    ini.writeInteger(kOpcije, QStringLiteral("MariginaLeft") + n, m.left);
    ini.writeBool(kOpcije, QStringLiteral("PrikazLinije") + n, m.prikazLinije);
    ini.updateFile();
}
