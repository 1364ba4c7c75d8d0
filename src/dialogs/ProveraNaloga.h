// The checks an order must pass before its dialog closes with OK.
#pragma once

#include <QString>
#include <optional>

// What the checks read from the order dialog.
struct NalogPolja
{
    QString pl1, pl2, pl3;   // payer
    QString sv1, sv2, sv3;   // purpose
    QString pr1, pr2, pr3;   // payee
    double iznos = 0;
    QString rn_1;
    int mod_1 = 0;           // 0 also when the field is empty
    QString poz_1;
    QString rn_2;
    bool rn_2Prikazan = true;
    int mod_2 = 0;
    QString poz_2;
    bool poz_2Prikazan = true;
    bool BlankoNalog = true; // the option allowing orders without payer and payee
};

// The field a failed check points at.
enum class PoljeNaloga { pl1, sv1, pr1, iznos, rn_1, poz_1, rn_2, poz_2 };

struct GreskaNaloga
{
    QString poruka;
    PoljeNaloga polje;
};

// The first failing check, in the fixed order, or nothing when the order may be saved.
std::optional<GreskaNaloga> ProveriNalog(const NalogPolja &n);
