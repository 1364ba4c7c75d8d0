// List fills of the pages.
#include "app/TPocetna.h"

void TPocetna::FillKomitenti() {}

void TPocetna::FillSifrePlacanja() {}

void TPocetna::FillNalozi() {}

void TPocetna::NalogVrsteChange()
{
    if (opcije.AutoFil->isChecked())
        FillNalozi();
}

void TPocetna::BezDatumaChange()
{
    if (opcije.AutoFil->isChecked())
        FillNalozi();
}
