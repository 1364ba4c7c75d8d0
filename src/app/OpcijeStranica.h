// The options page: its form, the paper sizes, printers and statuses it offers, and the
// settings it shows, put into and taken from a plain Opcije. Commands read the page only
// through uzmi(): one look at it when the command starts, so a change on the page takes
// effect at the next command.
#pragma once

#include "data/Opcije.h"

#include <QSet>
#include <QStringList>
#include <memory>

struct StavkaSifarnika;

class QWidget;
namespace Ui {
class StranicaOpcije;
}

// What a command reads of the options page: the settings as its controls hold them (the
// keys that live elsewhere keep their defaults) and what the page shows beside them.
struct SnimakOpcija : Opcije
{
    int Limit = -1;  // the most rows a list shows (-1: all)
    QString stampac;  // the chosen printer's name as StampacVir shows it
    QString statusPosleStampe;  // the status after printing as OpcijeOnPrintStatus shows it
    Margine margine;  // as the margin fields show them
};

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
    // The statuses of the two status lists, none chosen.
    void postaviStatuse(const QList<StavkaSifarnika> &statusi);
    // Puts the page's settings into its controls; `primenjene` receives the keys whose
    // control took its value (a list position beyond its list is not taken).
    void primeni(const Opcije &opcije, QSet<QString> &primenjene);
    // The page's settings as its controls hold them now.
    void uzmi(Opcije &opcije) const;
    SnimakOpcija uzmi() const;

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
