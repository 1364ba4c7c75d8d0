/*
 * Builds the payee file: each order becomes one fixed-width line appended to a ListaLinija, and
 * SnimiListu writes those lines to the named file. The file's path is made from the program
 * directory and the given moment, and its folders are created before it is returned.
 */
#include "exchange/FajlPrimalaca.h"

#include "exchange/IzvozGreska.h"
#include "exchange/IzvozKonverzije.h"
#include "platform/TextLines.h"

#include <QDir>

namespace {

// The i-th line, or an empty view when the text has fewer lines, so a one-line payee text gives an
// empty place field instead of an out-of-range read.
QByteArrayView red(const QList<QByteArrayView> &redovi, int i)
{
    return i < redovi.size() ? redovi[i] : QByteArrayView();
}

}  // namespace

void dodajPrimaoca(ListaLinija &lista, const Nalog &nalog)
{
    QByteArray racun = nalog.rnPr;
    // Every dash goes before padding, e.g. "160-123-45" becomes "16012345", then filled to 18.
    racun.replace("-", "");
    const QList<QByteArrayView> primalac = lineViews(nalog.primalac);
    QByteArray &l = lista.linija();
    appendPadRight(l, racun, 18);
    appendPadRight(l, TrimView(red(primalac, 0)), 35);
    // Index 2 is the place; index 1, the address, is skipped.
    appendPadRight(l, TrimView(red(primalac, 2)), 10);
    appendPadRight(l, "0", 3);
    appendPadRight(l, nalog.poz1, 23);
    lista.krajLinije();
}

QString ImeFajlaPrimalaca(const QDateTime &sada)
{
    return QStringLiteral("N") + sada.toString(QStringLiteral(" dd.MM.yyyy  HH-mm-ss")) + QStringLiteral(".txt");
}

QString PutanjaFajlaPrimalaca(const QString &programDir, const QDateTime &sada)
{
    const QString folder = QDir(programDir).filePath(QStringLiteral("e-banking/halk"));
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // throws.
    if (!QDir().mkpath(folder))
        throw IzvozGreska(QStringLiteral("Folder \"%1\" ne može da se napravi.").arg(QDir::toNativeSeparators(folder)));
    return QDir(folder).filePath(ImeFajlaPrimalaca(sada));
}

// The list goes through Redom, so both overloads share one writing path.
void SnimiPrimaoce(const QString &fileName, const QList<Nalog> &nalozi) { SnimiPrimaoce(fileName, Redom(nalozi)); }

void SnimiPrimaoce(const QString &fileName, const NaloziRedom &nalozi)
{
    SnimiListu(fileName, [&](ListaLinija &lista) { nalozi([&](const Nalog &n) { dodajPrimaoca(lista, n); }); });
}
