// List fills of the pages.
#include "app/KomitentiStranica.h"
#include "app/PocetnaKontrole.h"
#include "app/SifreStranica.h"
#include "app/TPocetna.h"

void TPocetna::FillKomitenti() { StranicaKomitenata->puni(komitenti.FindPlatioca->text(), opcije.Limit->value()); }

void TPocetna::FillSifrePlacanja() { StranicaSifara->puni(sifre.FindSifPl->text(), opcije.Limit->value()); }
