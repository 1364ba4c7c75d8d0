// The tests' one way into the main window: its pages' controls, the order list's state
// and the database session, which the window keeps private.
#pragma once

#include "app/KomitentiStranica.h"
#include "app/NaloziStranica.h"
#include "app/OpcijeStranica.h"
#include "app/PocetnaKontrole.h"
#include "app/SifreStranica.h"
#include "app/TPocetna.h"
#include "dialogs/Tucitavanje.h"

struct PocetnaProbe
{
    explicit PocetnaProbe(const TPocetna &prozor)
        : w(const_cast<TPocetna &>(prozor)), main(w.main), komitenti(w.komitenti), sifre(w.sifre), nalozi(w.nalozi),
          opcije(w.m_stranicaOpcija->ui()), ModelNaloga(w.modelNaloga()), meniji(w.meniji),
          PopupMenuNaloga(w.m_stranicaNaloga->popup()), StatusNaloziPanel(w.m_stranicaNaloga->statusPanel()),
          StranicaKomitenata(w.m_stranicaKomitenata.get()), StranicaSifara(w.m_stranicaSifara.get()),
          ucitavanje(w.ucitavanje), sesija(w.m_sesija)
    {}

    TPocetna &w;
    Ui::Pocetna &main;
    Ui::StranicaKomitenti &komitenti;
    Ui::StranicaSifre &sifre;
    Ui::StranicaNalozi &nalozi;
    Ui::StranicaOpcije &opcije;
    NaloziModel *ModelNaloga;
    MenijiNaloga &meniji;
    QMenu *PopupMenuNaloga;
    QLabel *StatusNaloziPanel;
    KomitentiStranica *StranicaKomitenata;
    SifreStranica *StranicaSifara;
    Tucitavanje *ucitavanje;  // the please-wait window
    SesijaBaze &sesija;  // the window's database session
};

inline PocetnaProbe ui(const TPocetna &w) { return PocetnaProbe(w); }
