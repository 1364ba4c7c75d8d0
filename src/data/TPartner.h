// One client as the order dialog's client searches offer it.
#pragma once

#include <QMetaType>
#include <QString>

struct TPartner
{
    QString Adresa;
    QString Mesto;
    QString Naziv;
    QString BrRn;  // the client's chosen account
    qint32 Id = 0;
    qint32 Ptt = 0;  // postal code, 0 for none
};

Q_DECLARE_METATYPE(TPartner)
