/*
 * Writes id lists as compact JSON array text, which is either bound as the :idovi parameter of
 * UslovIdova's condition or stripped of its brackets for display.
 */
#include "data/UslovIdova.h"

#include "platform/Database.h"

#include <charconv>

namespace {

// "[1,2,3]": the digits straight into one buffer, a whole list selected being a million
// numbers.
QByteArray jsonIdova(const QList<qint32> &ids)
{
    QByteArray json;
    // Reserves about eight bytes per id, so 1000 ids reserve 8002 bytes; longer numbers just grow
    // the buffer.
    json.reserve(ids.size() * 8 + 2);
    json.append('[');
    for (qsizetype i = 0; i < ids.size(); ++i) {
        // 16 bytes hold a comma, a minus sign and the at most ten digits of a qint32.
        char broj[16];
        char *kraj = broj;
        if (i > 0)
            *kraj++ = ',';
        kraj = std::to_chars(kraj, broj + sizeof broj, ids[i]).ptr;
        json.append(broj, kraj - broj);
    }
    json.append(']');
    return json;
}

}  // namespace

QString UslovIdova() { return QStringLiteral("id in (select value from json_each(:idovi))"); }

void VeziIdove(DbQuery &upit, const QList<qint32> &ids)
{
    upit.paramByName(QStringLiteral("idovi")).setAsUtf8(jsonIdova(ids));
}

QString TekstListeId(const QList<qint32> &ids)
{
    const QByteArray json = jsonIdova(ids);
    // Drops the brackets, so "[3,1,2]" becomes "3,1,2" and an empty list becomes empty text.
    return QString::fromLatin1(QByteArrayView(json).sliced(1, json.size() - 2));
}
