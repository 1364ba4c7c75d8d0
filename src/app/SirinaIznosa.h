// The "IZNOS" column of the order list starts at the width the form gives it and grows
// whenever an amount in it would not show whole in the list's font: after a fill, and
// when a command appends a row or rewrites an amount. It never narrows by itself.
#pragma once

#include <QObject>

class NaloziModel;
class QTreeView;

class SirinaKoloneIznosa : public QObject
{
public:
    SirinaKoloneIznosa(QTreeView *lista, const NaloziModel *model);

private:
    void prosiri(int prvi, int poslednji);

    QTreeView *m_lista;
    const NaloziModel *m_model;
};
