/*
 * Scans to each CR or LF, takes the text before it as a line, and treats a CR LF pair as one end.
 */
#include "exchange/RedoviTeksta.h"

QList<QByteArrayView> RedoviTeksta(QByteArrayView tekst)
{
    QList<QByteArrayView> redovi;
    const qsizetype n = tekst.size();
    qsizetype pocetak = 0;
    while (pocetak < n) {
        qsizetype kraj = pocetak;
        while (kraj < n && tekst[kraj] != '\r' && tekst[kraj] != '\n')
            ++kraj;
        redovi.append(tekst.sliced(pocetak, kraj - pocetak));
        // "a\r\rb" gives "a", "" and "b": only a CR directly followed by LF makes one end.
        if (kraj < n && tekst[kraj] == '\r' && kraj + 1 < n && tekst[kraj + 1] == '\n')
            ++kraj;
        pocetak = kraj + 1;
    }
    return redovi;
}
