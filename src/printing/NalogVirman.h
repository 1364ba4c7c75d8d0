// One payment order prepared for a dot-matrix printer, laid out as an ESC/P job into
// the pre-printed form: layout A for transfer and deposit orders, layout B for the third kind.
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

struct Nalog;

class TNalogVirman
{
public:
    QString Platilac1, Platilac2, Platilac3;  // payer: name, address, place
    QString Svrha1, Svrha2, Svrha3;  // purpose lines
    QString Primalac1, Primalac2, Primalac3;  // payee: name, address, place
    QString SifPl;  // payment code; "0" means none in layout A
    QString Valuta;
    QString Iznos;  // amount text, empty for 0
    QString RnPl;  // payer account
    QString Mod1;  // debit model; "0" means none
    QString Poz1;  // debit reference number
    QString RnPr;  // payee account
    QString Mod2;  // credit model; "0" means none
    QString Poz2;  // credit reference number
    QString Mesto;  // place of issue
    double Datum = 0;  // issue date (days since 30.12.1899), 0 = none
    double DValute = 0;  // value date, 0 = none
    QString Stampac;  // printer name
    qint32 StampacIndex = 0;  // position among the installed printers
    qint32 NacinStampe = 0;  // print mode: 0 and 1 send the job raw
    bool Hitno = false;  // urgent order

    // The script choice of the options page (vrPismoMatricniLatinica, vrPismoMatricniCirilica)
    // and the program directory, where the print file goes.
    bool PismoLatinica = true;
    bool PismoCirilica = false;
    QString ProgramDir;

    // Fills the order fields from a stored order; the amount takes the locale's
    // separators. Printer, print mode, script and directory are left alone.
    void fillFrom(const Nalog &nalog, const QLocale &locale = QLocale::system());

    // The set-up prefix that starts every job.
    QByteArray prefix() const;
    // The whole job of layout A.
    QByteArray layoutA() const;
    // The whole job of layout B; a model "0" is emptied in the object first.
    QByteArray layoutB();

    // Lays out the order, writes the print file, then sends the job.
    void StampajObrazacA();
    void StampajObrazacB();
    // Sends the job unchanged as one raw document to the printer at StampacIndex.
    void PosaljiStampacu(const QByteArray &job);

private:
    void printJob(const QByteArray &job);
};
