/*
 * Checks an order field by field in a fixed order and returns only the first failure, together
 * with the field to focus. The payer and payee checks apply only when blank orders are not
 * allowed, and the credit-block checks apply only when the dialog shows those fields.
 */
#include "dialogs/ProveraNaloga.h"

namespace {

// A three-line block counts as empty only when all three lines that Linije splits from it are
// empty.
bool prazno(const QByteArray &triLinije)
{
    const TriLinije l = Linije(triLinije);
    return l[0].isEmpty() && l[1].isEmpty() && l[2].isEmpty();
}

}  // namespace

std::optional<GreskaNaloga> ProveriNalog(const Nalog &n, const UsloviProvere &u)
{
    if (!u.BlankoNalog && prazno(n.platilac))
        return GreskaNaloga{QStringLiteral("Niste uneli podatke nalogodavca!"), PoljeNaloga::pl1};
    if (prazno(n.opis))
        return GreskaNaloga{QStringLiteral("Niste naveli svrhu uplate!"), PoljeNaloga::sv1};
    if (!u.BlankoNalog && prazno(n.primalac))
        return GreskaNaloga{QStringLiteral("Niste uneli podatke primaoca!"), PoljeNaloga::pr1};
    if (n.iznos < 0)
        return GreskaNaloga{QStringLiteral("Iznos mora biti veći od nule!"), PoljeNaloga::iznos};
    if (n.rnPl.isEmpty())
        return GreskaNaloga{QStringLiteral("Niste naveli račun nalogodavca!"), PoljeNaloga::rn_1};
    // A missing model counts as 0, so the reference is required only for a model above zero.
    if (n.mod1.value_or(0) > 0 && n.poz1.isEmpty())
        return GreskaNaloga{QStringLiteral("Morate navesti poziv na broj zaduženja!"), PoljeNaloga::poz_1};
    // The payee account is required only when the dialog shows its field.
    if (n.rnPr.isEmpty() && u.rn_2Prikazan)
        return GreskaNaloga{QStringLiteral("Niste naveli račun primaoca!"), PoljeNaloga::rn_2};
    // The credit reference follows the same rule as the debit one at 528, and is also skipped
    // while its field is hidden.
    if (n.mod2.value_or(0) > 0 && n.poz2.isEmpty() && u.poz_2Prikazan)
        return GreskaNaloga{QStringLiteral("Morate navesti poziv na broj odobrenja!"), PoljeNaloga::poz_2};
    return std::nullopt;
}
