// Status changes of the selected orders and the copy of realized orders back into
// preparation.
#include "app/TPocetna.h"

#include "dialogs/Tucitavanje.h"
#include "platform/Prompts.h"

void TPocetna::SetStatusNaloga(qint32 pozicija, const QString &ids)
{
    Upit.Close();
    Upit.SQL = QStringList{QStringLiteral("update nalozi set id_statusa=:id"),
                           QStringLiteral("where id in (") + ids + QStringLiteral(")")};
    Upit.paramByName(QStringLiteral("id")).setAsInteger(pozicija + 1);
    Upit.ExecSQL();
    Upit.Close();
    Transakcije.CommitRetaining();
}

// The selected orders move to the status at `pozicija` and so leave the list, which
// shows another status.
void TPocetna::PromeniStatusSelektovanih(qint32 pozicija)
{
    const Cekanje cekanje;
    SetStatusNaloga(pozicija, ListaIdNaloga());
    UkloniSelektovaneNaloge();
}

void TPocetna::MenuItem30Click() { PromeniStatusSelektovanih(1); }
void TPocetna::MenuItem31Click() { PromeniStatusSelektovanih(2); }
void TPocetna::MenuItem26Click() { PromeniStatusSelektovanih(2); }
void TPocetna::MenuItem27Click() { PromeniStatusSelektovanih(0); }

void TPocetna::MenuItem28Click()
{
    if (SelektovaniRedNaloga() < 0)
        return;
    const QString ids = ListaIdNaloga();

    // The copies go through a table of their own, whose ids are emptied so that nalozi
    // gives each copy a new one.
    Upit.Close();
    for (const QString &naredba :
         {QStringLiteral("CREATE TABLE temp_table AS SELECT * FROM nalozi where id in (") + ids + QStringLiteral(")"),
          QStringLiteral("UPDATE temp_table SET ID=NULL,ID_STATUSA=1"),
          QStringLiteral("INSERT into nalozi SELECT * from temp_table"), QStringLiteral("DROP TABLE temp_table")}) {
        Upit.SQL = QStringList{naredba};
        Upit.ExecSQL();
    }
    Transakcije.CommitRetaining();
    dlg::info(QStringLiteral("Nalozi su kopirani u pripremu."));
}
