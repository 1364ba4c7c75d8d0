// The checks an order must pass before its dialog closes with OK.
#pragma once

#include "data/Nalog.h"

#include <QString>
#include <optional>

// What the checks need besides the order: which fields the dialog shows and the option.
struct UsloviProvere
{
    bool rn_2Prikazan = true;
    bool poz_2Prikazan = true;
    bool BlankoNalog = true;  // the option allowing orders without payer and payee
};

// The field a failed check points at.
enum class PoljeNaloga { pl1, sv1, pr1, iznos, rn_1, poz_1, rn_2, poz_2 };

struct GreskaNaloga
{
    QString poruka;
    PoljeNaloga polje;
};

// The first failing check, in the fixed order, or nothing when the order may be saved.
std::optional<GreskaNaloga> ProveriNalog(const Nalog &n, const UsloviProvere &u);
