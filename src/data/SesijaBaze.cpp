/*
 * Names the file and opens the one connection that the session's transaction and queries were
 * built on.
 */
#include "data/SesijaBaze.h"

void SesijaBaze::Otvori(const QString &baza)
{
    Konekcija.DatabaseName = baza;
    Konekcija.open();
}
