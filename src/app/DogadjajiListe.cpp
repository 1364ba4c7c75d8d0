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
    const bool naListi = watched == m_lista, naPovrsini = watched == m_lista->viewport();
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
        if (naPovrsini && r.pustenMis)
            r.pustenMis();
        break;
    case QEvent::MouseButtonDblClick:
        if (naPovrsini && r.dvoklik) {
            r.dvoklik();
            return r.dvoklikUzet;
        }
        break;
    default: break;
    }
    return false;
}
