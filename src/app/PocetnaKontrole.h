// The main window's generated forms, for the window's own source files (and its test
// probe); nothing outside the app layer sees them.
#pragma once

#include "ui_Pocetna.h"
#include "ui_StranicaKomitenti.h"
#include "ui_StranicaNalozi.h"
#include "ui_StranicaOpcije.h"
#include "ui_StranicaSifre.h"
