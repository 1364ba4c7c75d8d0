// The ten e-banking formats: the number is the Tag of the menu entry.
#pragma once

#include <QList>
#include <QString>
#include <utility>

enum FormatIzvoza : int {
    FormatErste = 0,
    FormatFX = 1,
    FormatHalcom = 2,
    FormatHalcomMulti = 3,
    FormatHalcomNovi = 4,
    FormatOfficeBankingTXT = 5,
    FormatOfficeBankingXML = 6,
    FormatPostanska = 7,
    FormatRaiffeisenXML = 8,
    FormatSocieteGenerale = 9,
};

// The entries of "Izvoz u E-Nalog" in menu order: caption and Tag.
QList<std::pair<QString, int>> StavkeMenijaIzvoza();
// The entry's caption ("ERSTE", ...); empty for a number outside 0 to 9.
QString NazivFormata(int format);
// Formats 6 and 8 write XML, every other one text.
bool JeXmlFormat(int format);
