// The record every row of the order list carries: what the sums and the commands on
// the selected orders read.
#pragma once

#include <QtGlobal>

struct TNalozi
{
    double Iznos = 0;  // the order's amount (nalozi.iznos)
    qint32 Id = 0;  // the order's key (nalozi.id)
    qint32 IdVrste = 0;  // the order's kind id; 0 on rows that the new-order command appends
};
