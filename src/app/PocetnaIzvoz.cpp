// "Izvoz u E-Nalog": the selected transfer orders into an e-banking client's import file.
#include "app/PocetnaKontrole.h"
#include "app/TPocetna.h"

#include "app/KomandeIzvoza.h"
#include "platform/ErrorDispatch.h"

#include <QAction>

void TPocetna::setupIzvoz()
{
    // All ten entries share one handler; each passes the integer stored in its action's data as
    // the tag.
    for (QAction *a : {meniji.MenuItem44, meniji.MenuItem45, meniji.MenuItem46, meniji.MenuItem47, meniji.MenuItem48,
                       meniji.MenuItem49, meniji.MenuItem50, meniji.MenuItem51, meniji.MenuItem52, meniji.MenuItem53})
        connect(a, &QAction::triggered, this, [this, a] { MenuItem44Click(a->data().toInt()); });
}

void TPocetna::MenuItem44Click(int tag)
{
    const errors::Command komanda(QStringLiteral("Izvoz u E-Nalog nije izvršen"));
    const QList<qint32> idovi = SelektovaniIdNaloga();
    // The ids are copied into a QList<int>, and the clock is passed as a function, so the time is
    // read only when the export asks for it.
    IzvozUENalog(QList<int>(idovi.begin(), idovi.end()), tag, bazaNaloga, env().locale, [this] { return env().now(); });
}
