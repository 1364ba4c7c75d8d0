// The statements on the client and payment-code registers, as named operations over
// the main window's query (closed after every operation, also on failure).
#pragma once

#include "data/TPartner.h"

#include <QList>
#include <QString>

class DbQuery;

// One payment code with its description.
struct SifraPlacanja
{
    qint64 sifra = 0;
    QString opis;
};

class BazaRegistara
{
public:
    explicit BazaRegistara(DbQuery &upit) : m_upit(upit) {}

    // Every client, as the order dialog's searches offer them.
    QList<TPartner> KomitentiZaPretragu();
    // The payment codes beginning with this digit ('2' for orders with a credit side,
    // '1' for deposit orders).
    QList<SifraPlacanja> SifrePlacanja(QChar prvaCifra);

private:
    DbQuery &m_upit;
};
