// The kind and status lists, read from their tables in table order.
#include "app/TPocetna.h"

#include <QSignalBlocker>

void TPocetna::FillVrsteNaloga()
{
    Upit.Close();
    Upit.SQL.clear();
    Upit.SQL << QStringLiteral("select * from nalozi_vrste");
    Upit.Open();
    const QSignalBlocker block(nalozi.NalogVrste);
    nalozi.NalogVrste->clear();
    while (!Upit.eof()) {
        nalozi.NalogVrste->addItem(Upit.fieldByName(QStringLiteral("naziv")).asString().toUpper(),
                                   Upit.fieldByName(QStringLiteral("id")).asInteger());
        Upit.Next();
    }
    Upit.Close();
    nalozi.NalogVrste->setCurrentIndex(-1);
    if (applyPosition(nalozi.NalogVrste, savedVrstaPoz))
        opcijaPrimenjena(QStringLiteral("id_vrste"));
}

void TPocetna::FillStatusi()
{
    Upit.Close();
    Upit.SQL.clear();
    Upit.SQL << QStringLiteral("select * from statusi");
    Upit.Open();
    QComboBox *const lists[] = {nalozi.NalogStatus, opcije.OpcijeOnPrintStatus, opcije.OpcijeOnExportStatus};
    for (QComboBox *c : lists) {
        const QSignalBlocker block(c);
        c->clear();
    }
    while (!Upit.eof()) {
        const QString naziv = Upit.fieldByName(QStringLiteral("naziv")).asString();
        const int id = Upit.fieldByName(QStringLiteral("id")).asInteger();
        for (QComboBox *c : lists) {
            const QSignalBlocker block(c);
            c->addItem(c == nalozi.NalogStatus ? naziv.toUpper() : naziv, id);
        }
        Upit.Next();
    }
    Upit.Close();
    for (QComboBox *c : lists) {
        const QSignalBlocker block(c);
        c->setCurrentIndex(-1);
    }
}
