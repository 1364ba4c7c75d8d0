// A stored multi-line text taken apart into its lines, as a string list takes its text.
#pragma once

#include <QByteArrayView>
#include <QList>

// The lines of `tekst`, split at CR LF, CR or LF. A line end after the last line adds no
// line, so "" gives none and "a\r\nb\r\n\r\n" gives "a", "b" and "". The views point
// into `tekst`.
QList<QByteArrayView> RedoviTeksta(QByteArrayView tekst);
