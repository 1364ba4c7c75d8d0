// Account numbers in the form bank-account-control (3, 13 and 2 digits).
#pragma once

#include <QString>

// Brings a typed account number to that form: the "-" are dropped, the first three and
// the last two characters are the bank and control parts, and the middle is filled with
// leading zeros to 13 characters (a longer middle stays whole). Nothing is checked.
QString KorekcijaRN(const QString &racun);
