#include "platform/FixedWidthText.h"

namespace {

bool nastavakSlova(char c) { return (uchar(c) & 0xC0) == 0x80; }

}  // namespace

void appendPadRight(QByteArray &out, QByteArrayView tekst, int sirina)
{
    qsizetype n = tekst.size();
    if (n > sirina) {
        n = sirina;
        // The byte after the cut continues a letter: the letter's first bytes go too.
        while (n > 0 && nastavakSlova(tekst[n]))
            --n;
    }
    out.append(tekst.first(n));
    out.append(sirina - n, ' ');
}

QByteArray PadRight(QByteArrayView tekst, int sirina)
{
    QByteArray out;
    out.reserve(sirina);
    appendPadRight(out, tekst, sirina);
    return out;
}
