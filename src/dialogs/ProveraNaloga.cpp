#include "dialogs/ProveraNaloga.h"

namespace {

bool allEmpty(const QString &a, const QString &b, const QString &c)
{
    return a.isEmpty() && b.isEmpty() && c.isEmpty();
}

} // namespace

std::optional<GreskaNaloga> ProveriNalog(const NalogPolja &n)
{
    if (!n.BlankoNalog && allEmpty(n.pl1, n.pl2, n.pl3))
        return GreskaNaloga{QStringLiteral("Niste uneli podatke nalogodavca!"), PoljeNaloga::pl1};
    if (allEmpty(n.sv1, n.sv2, n.sv3))
        return GreskaNaloga{QStringLiteral("Niste naveli svrhu uplate!"), PoljeNaloga::sv1};
    if (!n.BlankoNalog && allEmpty(n.pr1, n.pr2, n.pr3))
        return GreskaNaloga{QStringLiteral("Niste uneli podatke primaoca!"), PoljeNaloga::pr1};
    if (n.iznos < 0)
        return GreskaNaloga{QStringLiteral("Iznos mora biti veći od nule!"), PoljeNaloga::iznos};
    if (n.rn_1.isEmpty())
        return GreskaNaloga{QStringLiteral("Niste naveli račun nalogodavca!"), PoljeNaloga::rn_1};
    if (n.mod_1 > 0 && n.poz_1.isEmpty())
        return GreskaNaloga{QStringLiteral("Morate navesti poziv na broj zaduženja!"), PoljeNaloga::poz_1};
    if (n.rn_2.isEmpty() && n.rn_2Prikazan)
        return GreskaNaloga{QStringLiteral("Niste naveli račun primaoca!"), PoljeNaloga::rn_2};
    if (n.mod_2 > 0 && n.poz_2.isEmpty() && n.poz_2Prikazan)
        return GreskaNaloga{QStringLiteral("Morate navesti poziv na broj odobrenja!"), PoljeNaloga::poz_2};
    return std::nullopt;
}
