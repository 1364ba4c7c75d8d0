// The clients and payment-codes pages on a test's own database: rows written straight
// into komitenti and sifre_placanja, the main window opened on one of the two pages, and
// a driver that answers the next modal dialog of a type as the user would.
#pragma once

#include "NaloziFixture.h"

#include "data/RegistarModel.h"

#include <QApplication>
#include <QTimer>
#include <QTreeView>
#include <functional>

namespace registri_test {

using nalozi_test::CRLF;

// A client row; a null QVariant stores NULL.
inline int dodajKomitenta(const QString &baza, const QVariant &naziv,
                          const QVariant &adresa = QStringLiteral("Ulica 1"),
                          const QVariant &mesto = QStringLiteral("Beograd"), const QVariant &listaRn = QString(),
                          const QVariant &brRn = QString(), const QVariant &idRn = -1)
{
    testdb::exec(baza, "insert into komitenti (naziv,adresa,mesto,lista_rn,br_rn,id_rn) values (?,?,?,?,?,?)",
                 {naziv, adresa, mesto, listaRn, brRn, idRn});
    return testdb::scalar(baza, "select max(id) from komitenti").toInt();
}

inline void dodajSifru(const QString &baza, int sifra, const QString &opis)
{
    testdb::exec(baza, "insert into sifre_placanja (sifra,opis) values (?,?)", {sifra, opis});
}

// The main window shown on the page at `stranica` (its fill has run).
inline std::unique_ptr<TPocetna> prozor(const TestProgramDir &dir, int stranica, bool autoFil = true)
{
    dir.writeFile(QStringLiteral("Opcije.ini"),
                  "[Program]\nActivePage=" + QByteArray::number(stranica)
                      + "\nBezDatuma=0\nAutoFil=" + QByteArray(autoFil ? "1" : "0") + "\n");
    auto w = std::make_unique<TPocetna>(nalozi_test::env(dir));
    w->show();
    return w;
}

// The texts of one column of a register list, top to bottom.
inline QStringList kolona(const RegistarModel *m, int k)
{
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out.append(m->tekst(r, k));
    return out;
}

inline QList<qint64> vrednosti(const RegistarModel *m)
{
    QList<qint64> out;
    for (int r = 0; r < m->rowCount(); ++r)
        out.append(m->vrednost(r));
    return out;
}

inline void selektuj(QTreeView *lista, const QList<int> &redovi)
{
    QItemSelectionModel *s = lista->selectionModel();
    s->clearSelection();
    for (int r : redovi)
        s->select(lista->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Answers the next modal dialog of type D while the test waits: `postupak` acts on it
// (fills fields, presses buttons). A dialog that the action left open is closed, and
// that is noted, so that no test hangs on a modal loop.
template <typename D>
class Odgovor : public QObject
{
public:
    explicit Odgovor(std::function<void(D &)> postupak) : m_postupak(std::move(postupak))
    {
        connect(&m_tajmer, &QTimer::timeout, this, [this] { odgovori(); });
        m_tajmer.start(5);
    }

    int prikazan = 0;
    bool ostaoOtvoren = false;
    QString naslov;

private:
    void odgovori()
    {
        auto *d = qobject_cast<D *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        m_tajmer.stop();
        ++prikazan;
        naslov = d->windowTitle();
        m_postupak(*d);
        if (d->isVisible()) {
            ostaoOtvoren = true;
            d->reject();
        }
    }

    std::function<void(D &)> m_postupak;
    QTimer m_tajmer;
};

}  // namespace registri_test
