// List fills of the pages.
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"

void TPocetna::FillKomitenti() {}

void TPocetna::FillSifrePlacanja() {}
