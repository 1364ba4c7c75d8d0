// Fixed-width fields of UTF-8 text, the width counted in bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The text cut or filled with blanks on the right to exactly `sirina` bytes. A cut never
// splits a UTF-8 letter: a letter that does not fit whole is left out and its bytes are
// filled with blanks like the rest.
QByteArray PadRight(QByteArrayView tekst, int sirina);
void appendPadRight(QByteArray &out, QByteArrayView tekst, int sirina);
