// What the clients' and payment codes' lists share: whole rows selected, nothing edited
// in place, columns of fixed widths without sorting, and the page's list events.
#pragma once

#include "app/DogadjajiListe.h"

#include <initializer_list>

class QAbstractItemModel;
class QTreeView;

void postaviListuRegistra(QTreeView *lista, QAbstractItemModel *model, std::initializer_list<int> sirine,
                          DogadjajiListe::Rukovaoci dogadjaji);
