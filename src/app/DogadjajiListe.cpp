#include "app/DogadjajiListe.h"

#include <QAbstractItemView>
#include <QKeyEvent>

DogadjajiListe::DogadjajiListe(QAbstractItemView *lista, Rukovaoci rukovaoci)
    : QObject(lista), m_lista(lista), m_rukovaoci(std::move(rukovaoci))
{
    lista->installEventFilter(this);
    lista->viewport()->installEventFilter(this);
}

bool DogadjajiListe::eventFilter(QObject *watched, QEvent *event)
{
    const Rukovaoci &r = m_rukovaoci;
    const bool naListi = watched == m_lista;
    // The viewport is asked for only on a mouse event: while the list is destroyed, events
    // still come here from what is left of it, a widget that is no longer a list.
    const auto naPovrsini = [&] { return watched == m_lista->viewport(); };
    switch (event->type()) {
    case QEvent::KeyPress:
        if (naListi && r.taster) {
            const auto *k = static_cast<QKeyEvent *>(event);
            return r.taster(k->key(), k->modifiers());
        }
        break;
    case QEvent::KeyRelease:
        if (naListi && r.pustenTaster)
            r.pustenTaster();
        break;
    case QEvent::MouseButtonRelease:
        if (r.pustenMis && naPovrsini())
            r.pustenMis();
        break;
    case QEvent::MouseButtonDblClick:
        if (r.dvoklik && naPovrsini()) {
            r.dvoklik();
            return r.dvoklikUzet;
        }
        break;
    default: break;
    }
    return false;
}
