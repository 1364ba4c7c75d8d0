/*
 * Turns the payer or payee text of orders into envelope address lines. A party text is read as
 * name, address and place lines. The place line may start with a five-digit postal code, which is
 * split into its own field. PopuniAdrese builds the line for every order first, indexed by id,
 * then appends them in the order of the requested ids; SnimiAdrese writes the same lines to a file
 * through SnimiListu.
 */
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
    // For example, "+42" skips the sign and reads 42, "-7" gives -7, and "-" alone fails.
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
    // Only the first five bytes are read. "11000 Beograd" gives 11000, while "1100 Novi Sad" fails
    // on the blank and, like "Beograd", gives 0.
    return procitajCeoBroj(t.first(std::min(kDuzinaPtt, t.size())), broj) ? broj : 0;
}

QByteArray MestoWithoutPtt(QByteArrayView mesto)
{
    const QByteArrayView t = TrimView(mesto);
    // A code of 0, whether it is absent or written as "00000", leaves the place text whole.
    if (PttFromMesto(t) == 0)
        return t.toByteArray();
    // For example, "11000 Beograd" becomes "Beograd".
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
    // The fields are name|address|postal code|place||0, with the code left empty when it is 0,
    // e.g. "Ime|Ulica 1|11000|Beograd||0".
    l.append('|').append(MestoWithoutPtt(redovi[2])).append("||0");
    lista.krajLinije();
    return true;
}

void PopuniAdrese(ListaLinija &lista, const QList<qint32> &redovi, const QList<Nalog> &nalozi, StranaKoverte strana)
{
    PopuniAdrese(lista, redovi, Redom(nalozi), strana);
}

void PopuniAdrese(ListaLinija &lista, const QList<qint32> &redovi, const NaloziRedom &nalozi, StranaKoverte strana)
{
    // The orders come in the statement's order and the lines go in the list's: each
    // order's line waits in one block of bytes, found by the order's id.
    struct Mesto
    {
        qsizetype od = 0, duzina = -1;  // -1: a party text of fewer than three lines
    };
    ListaLinija linije;
    QHash<qint32, Mesto> poId;
    poId.reserve(redovi.size());
    nalozi([&](const Nalog &n) {
        const qsizetype od = linije.bajtovi().size();
        const bool adresa = dodajAdresu(linije, strana == StranaKoverte::Platilac ? n.platilac : n.primalac);
        // The stored length leaves out the last two bytes of the order's block of bytes. If an id
        // appears twice among the orders, the later order replaces the earlier entry.
        poId.insert(n.id, adresa ? Mesto{od, linije.bajtovi().size() - od - 2} : Mesto{});
    });
    const QByteArrayView bajtovi(linije.bajtovi());
    for (const qint32 id : redovi) {
        const auto mesto = poId.constFind(id);
        // Ids with no order are skipped, and an id listed twice gives its line twice.
        if (mesto == poId.cend())
            continue;
        // The error is raised only for a requested order, and lines already added to lista stay
        // there.
        if (mesto->duzina < 0)
            throw IzvozGreska(
                QStringLiteral("Nalog %1: %2 nema tri reda (naziv, adresa, mesto).")
                    .arg(id)
                    .arg(strana == StranaKoverte::Platilac ? QStringLiteral("platilac") : QStringLiteral("primalac")));
        lista.dodaj(bajtovi.sliced(mesto->od, mesto->duzina));
    }
}

void SnimiAdrese(const QString &fileName, const QList<qint32> &redovi, const QList<Nalog> &nalozi, StranaKoverte strana)
{
    SnimiAdrese(fileName, redovi, Redom(nalozi), strana);
}

void SnimiAdrese(const QString &fileName, const QList<qint32> &redovi, const NaloziRedom &nalozi, StranaKoverte strana)
{
    SnimiListu(fileName, [&](ListaLinija &lista) { PopuniAdrese(lista, redovi, nalozi, strana); });
}
