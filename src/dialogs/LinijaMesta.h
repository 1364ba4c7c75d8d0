// The place line of a party: the postal code left-aligned in five characters, a space
// and the place ("%-5s %s"), or the place alone when there is no postal code (0).
// The envelope address file takes this form apart again.
#pragma once

#include <QString>

QString LinijaMesta(qint32 ptt, const QString &mesto);
