/*
 * Builds a party's place line from its postal code and place.
 */
#include "dialogs/LinijaMesta.h"

QString LinijaMesta(qint32 ptt, const QString &mesto)
{
    if (ptt == 0)
        return mesto;
    // Example: 11000 and "Beograd" give "11000 Beograd", while 21 gives "21    Beograd".
    return QString::number(ptt).leftJustified(5, u' ') + u' ' + mesto;
}
