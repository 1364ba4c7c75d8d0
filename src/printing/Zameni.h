// Code-page conversion for dot-matrix printers: the Serbian letters of a UTF-8 text
// become single bytes, Latin letters those of CP852 and Cyrillic letters those of CP855.
#pragma once

#include <QByteArray>

// One letter of the table: its UTF-8 bytes and the printer byte that replaces them.
struct TZamena
{
    char utf8[3];  // two bytes and a terminating zero
    unsigned char bajt;
};

// Converts a UTF-8 text in one pass: every table letter becomes its printer byte, every
// other byte passes unchanged (a byte produced for one letter is never read again).
QByteArray Zameni(const QByteArray &tekst);
