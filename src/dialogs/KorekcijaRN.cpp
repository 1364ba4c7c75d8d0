/*
 * Brings a typed account number to the 3-13-2 form by byte position.
 */
#include "dialogs/KorekcijaRN.h"

#include <QByteArray>

QString KorekcijaRN(const QString &racun)
{
    // Positions count bytes of the UTF-8 form.
    QByteArray t = racun.toUtf8();
    t.replace("-", "");
    const QByteArray banka = t.left(3);
    const QByteArray kontrolni = t.right(2);
    // Example: "160-5-12" becomes "160512", whose middle "5" is padded to "0000000000005", giving
    // "160-0000000000005-12". With five bytes or fewer the middle is empty and becomes 13 zeros.
    QByteArray sredina = t.size() > 5 ? t.mid(3, t.size() - 5) : QByteArray();
    if (sredina.size() < 13)
        sredina.prepend(QByteArray(13 - sredina.size(), '0'));
    return QString::fromUtf8(banka + '-' + sredina + '-' + kontrolni);
}
