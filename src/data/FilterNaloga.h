// The order list's statement and its parameters, shared by the list fill, the workbook
// export of the list and the duplicate removal.
//
// The search text reaches the statement as the parameter :trazi inside
// "like '%' || :trazi || '%'": "%" and "_" in it keep their pattern meaning, and an
// apostrophe is just an apostrophe.
#pragma once

#include <QDateTime>
#include <QStringList>
#include <optional>

class DbQuery;

// What the filter controls of the orders page hold.
struct FilterNalogaVrednosti
{
    std::optional<qint32> idVrste;  // the chosen kind's id; none matches no order
    std::optional<qint32> idStatusa;  // the chosen status's id; none matches no order
    bool bezDatuma = false;  // only orders without an issue date
    // The date range, time of day included; an emptied picker (nullopt) stands for a
    // moment after every stored date.
    std::optional<QDateTime> od;
    std::optional<QDateTime> doDatuma;
    QString trazi;  // part of the payer's or payee's stored text
    int limit = -1;  // row limit; negative: all rows
};

// The conditions: "where" (kind, status, not deleted), the date line, the two search lines.
QStringList UsloviFilteraNaloga(bool bezDatuma);
// The list's statement: "select * from nalozi", the conditions, "limit n".
QStringList FilterNaloga(bool bezDatuma, int limit);
// Deletes for good every order that meets the conditions and is not the one with the
// greatest id among the orders meeting them with the same payer, payee, purpose,
// credit reference and amount. No row limit.
QStringList BrisanjeDuplihNaloga(bool bezDatuma);

// Binds :id_vrste, :id_statusa, :trazi and, without bezDatuma, :dod and :ddo.
void VeziFilterNaloga(DbQuery &upit, const FilterNalogaVrednosti &v);
