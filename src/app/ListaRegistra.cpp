/*
 * Gives a registry list its shared setup: the model, whole-row selection, no in-place edits and no
 * sorting, fixed column widths, and a DogadjajiListe filter that goes with the list.
 */
#include "app/ListaRegistra.h"

#include <QHeaderView>
#include <QTreeView>

void postaviListuRegistra(QTreeView *lista, QAbstractItemModel *model, std::initializer_list<int> sirine,
                          DogadjajiListe::Rukovaoci dogadjaji)
{
    lista->setModel(model);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSortingEnabled(false);
    QHeaderView *zaglavlje = lista->header();
    zaglavlje->setSectionsClickable(false);
    zaglavlje->setStretchLastSection(false);
    // Widths go to sections 0, 1, 2… in order; columns past the last width keep theirs.
    int k = 0;
    for (int sirina : sirine)
        zaglavlje->resizeSection(k++, sirina);
    new DogadjajiListe(lista, std::move(dogadjaji));
}
