// The order list's row of an order that a command has just stored (the list is kept in
// step without a refill), and the payment code a new order starts with.
#pragma once

#include "data/Nalog.h"
#include "data/NaloziTekstovi.h"

#include <QString>

// What the list row of this order shows after "Br." (the amount goes in its TNalozi).
StavkaNaloga StavkaIzNaloga(const Nalog &nalog);

// The payment code a new order starts with: the option of the transfer order at kind
// position 0, that of the deposit order at position 1, read as a decimal integer (0 when
// it is empty or no number); 0 at any other position.
int PocetnaSifraPlacanja(int pozicijaVrste, const QString &sifPlPrenos, const QString &sifPlUplata);
