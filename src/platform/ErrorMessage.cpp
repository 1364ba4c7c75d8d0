/*
 * Joins a phrase and a failure into one sentence for the error dialog. A sentence of the program's
 * own follows a colon, and a full stop is added only when it has no closing mark. An engine's text
 * is searched, ignoring case, for the words of each known cause in table order. The first match
 * puts the Serbian cause after the colon, with the engine text kept in brackets. An engine text
 * with no match goes in brackets on its own.
 */
#include "platform/ErrorMessage.h"

namespace {

struct Cause
{
    // Each list ends with a null pointer, which is what stops the inner loop of serbianCause.
    const char *const *engineWords;  // any of them, without regard to case
    const char *serbian;
};

// The system's reason for a failed file operation comes after the database's words
// ("disk I/O error (Cannot allocate memory)"), so the more particular causes go first.
const char *const kFull[] = {"database or disk is full", "No space left on device", nullptr};
const char *const kMemory[] = {"out of memory", "bad_alloc", "Cannot allocate memory", nullptr};
const char *const kBusy[] = {"database is locked", "database table is locked", "database schema is locked", nullptr};
const char *const kReadOnly[] = {"readonly database", "Read-only file system", nullptr};
const char *const kNotDatabase[] = {"file is not a database", "database disk image is malformed", nullptr};
const char *const kDisk[] = {"disk I/O error", "Input/output error", nullptr};

// The first cause with a matching word wins, so "disk I/O error (Cannot allocate memory)" gives
// the memory cause, not the disk cause.
const Cause kCauses[] = {
    {kFull, "disk je pun"},
    {kMemory, "nema dovoljno memorije"},
    {kBusy, "baza je zauzeta drugim programom"},
    {kReadOnly, "u bazu se ne može upisivati, otvorena je samo za čitanje"},
    {kNotDatabase, "fajl baze je oštećen ili nije baza podataka"},
    {kDisk, "greška diska pri čitanju ili upisu"},
};

// Returns null when no word of any cause occurs in the text.
const char *serbianCause(const QString &engineText)
{
    for (const Cause &c : kCauses)
        for (const char *const *w = c.engineWords; *w; ++w)
            if (engineText.contains(QLatin1String(*w), Qt::CaseInsensitive))
                return c.serbian;
    return nullptr;
}

}  // namespace

namespace errors {

QString sentence(const QString &phrase, const Failure &failure)
{
    if (!failure.engine) {
        // "Fajl nije moguće pročitati." already ends with '.', so no second dot is added.
        const bool ended = failure.text.endsWith(u'.') || failure.text.endsWith(u'!') || failure.text.endsWith(u'?');
        return phrase + QStringLiteral(": ") + failure.text + (ended ? QString() : QStringLiteral("."));
    }
    if (const char *cause = serbianCause(failure.text))
        return phrase + QStringLiteral(": ") + QString::fromUtf8(cause) + QStringLiteral(" (") + failure.text
            + QStringLiteral(").");
    return phrase + QStringLiteral(" (") + failure.text + QStringLiteral(").");
}

}  // namespace errors
