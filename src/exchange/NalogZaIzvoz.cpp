/*
 * Serves the export formats with the payer and payee lines, the cleaned purpose and amounts in
 * para. It also defines IzvozOdbijen, a refusal that keeps its message in parts so that the amount
 * can be shown again in another locale.
 */
#include "exchange/NalogZaIzvoz.h"

#include "exchange/IzvozGreska.h"
#include "exchange/IzvozKonverzije.h"
#include "platform/Database.h"
#include "platform/NumberForms.h"

#include <QLocale>

QByteArrayView PlatilacRed(const Nalog &n, int red) { return RedTekstaView(n.platilac, red); }

QByteArrayView PrimalacRed(const Nalog &n, int red) { return RedTekstaView(n.primalac, red); }

QByteArray OpisNaloga(const Nalog &n) { return OcistiTekst(n.opis); }

QString IznosZaPrikaz(double iznos, const QLocale &lokal) { return amountText(iznos, lokal); }

// The base message uses the default QLocale. message() rebuilds it with the locale it is given.
IzvozOdbijen::IzvozOdbijen(const QString &before, double amount, const QString &after)
    : IzvozGreska(before + IznosZaPrikaz(amount, QLocale()) + after), m_before(before), m_amount(amount), m_after(after)
{}

QString IzvozOdbijen::message(const QLocale &locale) const
{
    // Without an amount, only m_before is returned.
    return m_amount ? m_before + IznosZaPrikaz(*m_amount, locale) + m_after : m_before;
}

QByteArray ParaZaPolje(const Nalog &n, int sirina)
{
    QByteArray para = IznosUParama(n.iznos);
    // With sirina 13, an amount whose para text has 14 characters is refused rather than cut. The
    // message names the payee's first line.
    if (para.size() > sirina)
        throw IzvozOdbijen(QStringLiteral("Nalog primaocu \"") + QString::fromUtf8(PrimalacRed(n, 0))
                               + QStringLiteral("\" na iznos "),
                           n.iznos,
                           QStringLiteral(" ne može da se izveze u ovaj format: iznos ne staje u njegovo polje od %1 "
                                          "znakova. Fajl nije snimljen.")
                               .arg(sirina));
    return para;
}
