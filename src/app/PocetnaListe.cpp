// List fills of the pages.
#include "app/TPocetna.h"

void TPocetna::FillKomitenti() {}

void TPocetna::FillSifrePlacanja() {}
