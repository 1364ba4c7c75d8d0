#include "exchange/AdreseKoverti.h"

#include "exchange/IzvozGreska.h"
#include "exchange/IzvozKonverzije.h"
#include "platform/TextLines.h"

#include <QHash>

namespace {

constexpr qsizetype kDuzinaPtt = 5;

// Decimal digits with an optional sign, the whole text; nothing else reads as an integer.
bool procitajCeoBroj(QByteArrayView t, qint32 &broj)
{
    qsizetype i = 0;
    const bool minus = !t.isEmpty() && t[0] == '-';
    if (!t.isEmpty() && (t[0] == '-' || t[0] == '+'))
        ++i;
    if (i == t.size())
        return false;
    qint64 v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return false;
        v = v * 10 + (t[i] - '0');
    }
    broj = qint32(minus ? -v : v);
    return true;
}

}  // namespace

qint32 PttFromMesto(QByteArrayView mesto)
{
    const QByteArrayView t = TrimView(mesto);
    qint32 broj = 0;
    return procitajCeoBroj(t.first(std::min(kDuzinaPtt, t.size())), broj) ? broj : 0;
}

QByteArray MestoWithoutPtt(QByteArrayView mesto)
{
    const QByteArrayView t = TrimView(mesto);
    if (PttFromMesto(t) == 0)
        return t.toByteArray();
    return TrimView(t.sliced(std::min(kDuzinaPtt, t.size()))).toByteArray();
}

bool dodajAdresu(ListaLinija &lista, QByteArrayView strana)
{
    const QList<QByteArrayView> redovi = lineViews(strana);
    if (redovi.size() < 3)
        return false;
    const qint32 ptt = PttFromMesto(redovi[2]);
    QByteArray &l = lista.linija();
    l.append(redovi[0]).append('|').append(redovi[1]).append('|');
    if (ptt != 0)
        l.append(QByteArray::number(ptt));
    l.append('|').append(MestoWithoutPtt(redovi[2])).append("||0");
    lista.krajLinije();
    return true;
}

void PopuniAdrese(ListaLinija &lista, const QList<qint32> &redovi, const QList<Nalog> &nalozi, StranaKoverte strana)
{
    QHash<qint32, const Nalog *> poId;
    poId.reserve(nalozi.size());
    for (const Nalog &n : nalozi)
        poId.insert(n.id, &n);
    for (const qint32 id : redovi) {
        const Nalog *n = poId.value(id);
        if (!n)
            continue;
        if (!dodajAdresu(lista, strana == StranaKoverte::Platilac ? n->platilac : n->primalac))
            throw IzvozGreska(
                QStringLiteral("Nalog %1: %2 nema tri reda (naziv, adresa, mesto).")
                    .arg(id)
                    .arg(strana == StranaKoverte::Platilac ? QStringLiteral("platilac") : QStringLiteral("primalac")));
    }
}

void SnimiAdrese(const QString &fileName, const QList<qint32> &redovi, const QList<Nalog> &nalozi, StranaKoverte strana)
{
    SnimiListu(fileName, [&](ListaLinija &lista) { PopuniAdrese(lista, redovi, nalozi, strana); });
}
