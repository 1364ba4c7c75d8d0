// "Izvoz u E-Nalog": the selected transfer orders into an e-banking client's import file.
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"

#include "app/KomandeIzvoza.h"

void TPocetna::MenuItem44Click(int tag)
{
    const QList<qint32> idovi = SelektovaniIdNaloga();
    IzvozUENalog(QList<int>(idovi.begin(), idovi.end()), tag, bazaNaloga, env().locale, [this] { return env().now(); });
}
