/*
 * Converts an account list between its stored text and the list the client dialog edits.
 */
#include "data/Komitent.h"

QString TekstListeRacuna(const QStringList &racuni)
{
    QString tekst;
    for (const QString &r : racuni)
        tekst += r + QStringLiteral("\r\n");
    return tekst;
}

QStringList RacuniIzListe(const QString &listaRn)
{
    QStringList racuni;
    qsizetype pocetak = 0;
    const qsizetype n = listaRn.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = listaRn[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        // Every line end closes the account that began at pocetak, even an empty one: "a\n\nb"
        // gives "a", "" and "b".
        racuni.append(listaRn.mid(pocetak, i - pocetak));
        // A CR directly followed by an LF is one line end, so "a\r\nb" gives two accounts and no
        // empty one between them.
        if (c == QLatin1Char('\r') && i + 1 < n && listaRn[i + 1] == QLatin1Char('\n'))
            ++i;
        pocetak = i + 1;
    }
    // Text after the last line end is the last account; a trailing line end adds nothing.
    if (pocetak < n)
        racuni.append(listaRn.mid(pocetak));
    return racuni;
}
