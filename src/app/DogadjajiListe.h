// The events of a page's list that the window handles: keys on the list, and mouse
// releases and double clicks on its viewport. One filter serves every page's list.
#pragma once

#include <QObject>
#include <functional>

class QAbstractItemView;

class DogadjajiListe : public QObject
{
public:
    struct Rukovaoci
    {
        // Every key press; says whether it took the key.
        std::function<bool(int, Qt::KeyboardModifiers)> taster;
        std::function<void()> pustenTaster;  // a key released on the list
        std::function<void()> pustenMis;  // a mouse button released on the viewport
        std::function<void()> dvoklik;  // a double click on the viewport
        // Whether the double click ends there (the list itself does not see it).
        bool dvoklikUzet = true;
    };

    // Installs itself on the list and its viewport, and goes with the list.
    DogadjajiListe(QAbstractItemView *lista, Rukovaoci rukovaoci);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractItemView *m_lista;
    Rukovaoci m_rukovaoci;
};
