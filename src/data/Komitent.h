// One client of the register as its dialog edits it: name, address, place and the
// accounts, one of which may be the chosen one.
#pragma once

#include <QString>
#include <QStringList>

struct Komitent
{
    qint32 id = 0;
    QString naziv;
    QString adresa;
    QString mesto;
    QStringList racuni;  // in stored order, each exactly as typed (an empty one too)
    qint32 izabrani = -1;  // position of the chosen account in racuni; -1 = none

    // The chosen account's text; empty when none is chosen.
    QString izabraniRacun() const { return izabrani >= 0 && izabrani < racuni.size() ? racuni[izabrani] : QString(); }
};

// The stored account list (lista_rn): every account followed by CR LF, the last one too;
// empty text when there are none.
QString TekstListeRacuna(const QStringList &racuni);
// The accounts of a stored list: its lines, split at CR LF, LF or CR; a line end after
// the last line adds no account, so "a\r\n\r\n" holds "a" and an empty account.
QStringList RacuniIzListe(const QString &listaRn);
