// The events of a register list that its page handles: keys on the list and double
// clicks anywhere on its viewport.
#pragma once

#include <QObject>
#include <functional>

class QAbstractItemView;

class DogadjajiListe : public QObject
{
public:
    // `taster` gets every key press and says whether it took the key.
    DogadjajiListe(QAbstractItemView *lista, std::function<bool(int, Qt::KeyboardModifiers)> taster,
                   std::function<void()> dvoklik);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractItemView *m_lista;
    std::function<bool(int, Qt::KeyboardModifiers)> m_taster;
    std::function<void()> m_dvoklik;
};
