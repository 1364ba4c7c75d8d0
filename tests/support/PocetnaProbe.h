// The tests' one way into the main window: its pages' controls, the order list's state
// and the database session, which the window keeps private.
#pragma once

#include "app/KomitentiStranica.h"
#include "app/NaloziStranica.h"
#include "app/PocetnaKontrole.h"
#include "app/SifreStranica.h"
#include "app/TPocetna.h"

struct PocetnaProbe
{
    explicit PocetnaProbe(const TPocetna &prozor)
        : w(const_cast<TPocetna &>(prozor)), main(w.main), komitenti(w.komitenti), sifre(w.sifre), nalozi(w.nalozi),
          opcije(w.opcije), ModelNaloga(w.modelNaloga()), meniji(w.meniji),
          PopupMenuNaloga(w.m_stranicaNaloga->popup()), StatusNaloziPanel(w.m_stranicaNaloga->statusPanel()),
          StranicaKomitenata(w.StranicaKomitenata), StranicaSifara(w.StranicaSifara), sesija(w.m_sesija)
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
    SesijaBaze &sesija;  // the window's database session
};

inline PocetnaProbe ui(const TPocetna &w) { return PocetnaProbe(w); }
