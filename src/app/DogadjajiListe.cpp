#include "app/DogadjajiListe.h"

#include <QAbstractItemView>
#include <QKeyEvent>

DogadjajiListe::DogadjajiListe(QAbstractItemView *lista, std::function<bool(int, Qt::KeyboardModifiers)> taster,
                               std::function<void()> dvoklik)
    : QObject(lista), m_lista(lista), m_taster(std::move(taster)), m_dvoklik(std::move(dvoklik))
{
    lista->installEventFilter(this);
    lista->viewport()->installEventFilter(this);
}

bool DogadjajiListe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched == m_lista) {
        const auto *k = static_cast<QKeyEvent *>(event);
        return m_taster(k->key(), k->modifiers());
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_lista->viewport()) {
        m_dvoklik();
        return true;
    }
    return false;
}
