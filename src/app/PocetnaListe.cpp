// List fills of the pages.
#include "app/KomitentiStranica.h"
#include "app/OpcijeStranica.h"
#include "app/PocetnaKontrole.h"
#include "app/SifreStranica.h"
#include "app/TPocetna.h"

// Both fills pass the page's current search text and the options page's Limit at the moment of the
// call, and the page does the reading.
void TPocetna::FillKomitenti()
{
    m_stranicaKomitenata->puni(komitenti.FindPlatioca->text(), m_stranicaOpcija->uzmi().Limit);
}

void TPocetna::FillSifrePlacanja() { m_stranicaSifara->puni(sifre.FindSifPl->text(), m_stranicaOpcija->uzmi().Limit); }
