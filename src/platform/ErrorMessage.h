// The words of a failure message: what the action did not do, or what it saved, and why.
// The engines below the program (the database, the C++ library) give bare English texts
// ("database is locked", "std::bad_alloc"); the common causes are said in Serbian, with the
// engine's own words kept in brackets.
#pragma once

#include <QString>

namespace errors {

// A failure as the message tells it.
struct Failure
{
    QString text;
    bool engine = true;  // an engine's bare text, else a sentence of the program's own
};

// `phrase` and the failure's cause as one sentence:
//   "Uvoz nije izvršen: baza je zauzeta drugim programom (database is locked)." (a known cause)
//   "Uvoz nije izvršen (no such table: nalozi)." (another engine text)
//   "Uvoz nije izvršen: Fajl \"a.xls\" nije moguće pročitati." (a sentence of the program's own)
QString sentence(const QString &phrase, const Failure &failure);

}  // namespace errors
