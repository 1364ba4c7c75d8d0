// Laser printing of transfer and deposit orders through the report templates beside the
// program, after a preview where the user chooses the pages and copies.
#pragma once

#include "data/Nalog.h"
#include "data/Opcije.h"

#include <QList>
#include <QLocale>
#include <QString>

class QWidget;
class Report;

struct PodesavanjaIzvestaja
{
    int stampac = 0;  // position of the printer among the installed ones (StampacVir)
    int papirVel = 27;  // PapirVel position
    int papirOrent = 0;  // PapirOrent: 0 landscape, 1 portrait
    int papirTip = 0;  // PapirTip: 0 one order per page, 1 several
    int marginaTop = 0;  // MariginaTop
    int marginaLeft = 0;  // MariginaLeft
    bool prikazLinije = false;  // PrikazLinije
    QString programDir;  // where the templates are
    QLocale locale = QLocale::system();

    // The settings' printer and paper with the margins shown on the options page.
    static PodesavanjaIzvestaja izOpcija(const Opcije &opcije, const Margine &margine, const QString &programDir,
                                         const QLocale &locale);
};

// The template file of an order kind position: "nalog_prenos.lrf" (0), "nalog_uplata.lrf"
// (1); empty for any other.
QString SablonVrste(int vrstaPozicija);

// Adapts the freshly loaded template to the options: the first page's paper, the height
// of "MasterData1", the visibility of "Line1", the top margin, and the left position of
// every memo and line of the first page. Throws ReportError when the first page has no
// band "MasterData1" or no line "Line1".
void PodesiSablon(Report &report, const PodesavanjaIzvestaja &p);

// The whole road: loads and adapts the kind's template, prepares the orders, shows the
// preview with `kopije` as its copy count and, when the user prints from it, prints the
// chosen pages. True when printed; false when the preview was closed otherwise (or there
// was nothing to show). Throws ReportError / PrinterError.
bool StampajIzvestaj(const QList<Nalog> &nalozi, int vrstaPozicija, int kopije, const PodesavanjaIzvestaja &p,
                     QWidget *parent = nullptr);
