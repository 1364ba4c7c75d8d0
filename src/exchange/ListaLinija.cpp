#include "exchange/ListaLinija.h"

#include "exchange/IzvozGreska.h"

#include <QSaveFile>

void ListaLinija::dodaj(QByteArrayView linija)
{
    m_bajtovi.append(linija).append("\r\n", 2);
    ++m_broj;
}

void ListaLinija::dodaj(std::initializer_list<QByteArrayView> delovi)
{
    for (QByteArrayView d : delovi)
        m_bajtovi.append(d);
    m_bajtovi.append("\r\n", 2);
    ++m_broj;
}

QByteArrayList ListaLinija::linije() const
{
    QByteArrayList out;
    out.reserve(m_broj);
    qsizetype pocetak = 0;
    while (pocetak < m_bajtovi.size()) {
        const qsizetype kraj = m_bajtovi.indexOf("\r\n", pocetak);
        out.append(m_bajtovi.mid(pocetak, kraj - pocetak));
        pocetak = kraj + 2;
    }
    return out;
}

void SnimiListu(const ListaLinija &lista, const QString &fileName)
{
    QSaveFile f(fileName);
    const auto greska = [&] {
        return IzvozGreska(QStringLiteral("Fajl \"%1\" ne može da se snimi: %2").arg(fileName, f.errorString()));
    };
    if (!f.open(QIODevice::WriteOnly))
        throw greska();
    if (f.write(lista.bajtovi()) != lista.bajtovi().size())
        throw greska();
    if (!f.commit())
        throw greska();
}
