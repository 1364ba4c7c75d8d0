#include "data/BazaSablona.h"

#include "data/JedinicaRada.h"
#include "data/UslovIdova.h"
#include "platform/Database.h"

QList<StavkaSifarnika> BazaSablona::Sabloni()
{
    const Operacija operacija(m_upit, {QStringLiteral("select * from sabloni")});
    m_upit.open();
    QList<StavkaSifarnika> sabloni;
    const int id = m_upit.fieldIndex(QStringLiteral("id")), naziv = m_upit.fieldIndex(QStringLiteral("naziv"));
    for (; !m_upit.eof(); m_upit.next())
        sabloni.append({m_upit.fieldAt(id).asInt(), m_upit.fieldAt(naziv).asString()});
    return sabloni;
}

void BazaSablona::izvrsi(const QString &sql, std::optional<qint32> id)
{
    const Operacija operacija(m_upit, {sql});
    if (id)
        m_upit.paramByName(QStringLiteral("id")).setAsInt64(*id);
    m_upit.execute();
}

void BazaSablona::kopirajUSablon(qint32 id, const QList<qint32> &ids)
{
    // The copies, in the order of the originals, are the only items without a template
    // until the second statement gives them this one.
    {
        const Operacija operacija(m_upit,
                                  {QStringLiteral("INSERT into sabloni_stavke SELECT * from nalozi where ")
                                   + UslovIdova() + QStringLiteral(" order by id")});
        VeziIdove(m_upit, ids);
        m_upit.execute();
    }
    izvrsi(QStringLiteral("UPDATE sabloni_stavke SET ID=NULL,ID_STATUSA=1,ID_SABLONA=:id "
                          "where id_sablona is null or id_sablona=0"),
           id);
}

qint32 BazaSablona::SnimiNoviSablon(const QString &naziv, const QList<qint32> &ids)
{
    Operacija operacija(m_upit, {QStringLiteral("INSERT into sabloni (naziv) values (:naziv)")});
    JedinicaRada posao(m_transakcije);
    m_upit.paramByName(QStringLiteral("naziv")).setAsString(naziv);
    m_upit.execute();
    // Read inside the unit: its transaction holds the write lock, so the newest row is
    // the one just inserted.
    operacija.naredba({QStringLiteral("select max(id) as idmax from sabloni")});
    m_upit.open();
    const qint32 id = m_upit.fieldByName(QStringLiteral("idmax")).asInt();
    m_upit.close();
    kopirajUSablon(id, ids);
    posao.potvrdi();
    return id;
}

void BazaSablona::DodajUSablon(qint32 id, const QList<qint32> &ids)
{
    JedinicaRada posao(m_transakcije);
    kopirajUSablon(id, ids);
    posao.potvrdi();
}

void BazaSablona::UcitajSablon(qint32 id)
{
    JedinicaRada posao(m_transakcije);
    // The items' NULL ids become new keys; the copies carry the template's id until the
    // second statement makes them ordinary orders.
    izvrsi(QStringLiteral("INSERT into nalozi SELECT * from sabloni_stavke SS where ss.id_sablona=:id"), id);
    izvrsi(QStringLiteral("UPDATE nalozi SET id_sablona=null where id_sablona=:id"), id);
    posao.potvrdi();
}
