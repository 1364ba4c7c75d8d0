// The options page: its controls, the paper sizes and printers it offers, and the
// settings it shows, put into and taken from a plain Opcije.
#pragma once

#include "data/Opcije.h"

#include <QSet>
#include <QStringList>
#include <memory>

class QWidget;
namespace Ui {
class StranicaOpcije;
}

class OpcijeStranica
{
public:
    OpcijeStranica();
    ~OpcijeStranica();
    // Lays the page's controls out on `stranica`.
    void postavi(QWidget *stranica);

    Ui::StranicaOpcije &ui() { return *m_ui; }
    const Ui::StranicaOpcije &ui() const { return *m_ui; }

    // The installed printers, the first one chosen.
    void postaviStampace(const QStringList &imena);
    // Puts the page's settings into its controls; `primenjene` receives the keys whose
    // control took its value (a list position beyond its list is not taken).
    void primeni(const Opcije &opcije, QSet<QString> &primenjene);
    // The page's settings as its controls hold them now.
    void uzmi(Opcije &opcije) const;

    // Printer kind: the paper options for laser printers, the script for dot-matrix ones.
    void prikaziPoVrstiStampaca();
    // The layout kind's position (0 or 1; anything else has no margins).
    int tipPapira() const;
    void prikaziMargine(const Margine &m);
    Margine margine() const;

private:
    std::unique_ptr<Ui::StranicaOpcije> m_ui;
};

// Sets a list position the way the settings are applied: a position beyond the list
// (or below -1) is ignored and the list keeps its selection; -1 clears it. Returns
// whether the list took it.
bool applyPosition(class QComboBox *list, int position);
