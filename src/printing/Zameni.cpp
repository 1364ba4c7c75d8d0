/*
 * Replaces the two UTF-8 bytes of each letter in the table with one printer byte. Zameni walks the
 * input once; at each position it looks for an entry whose two bytes equal this byte and the next.
 * On a match it appends that entry's byte and skips both input bytes; otherwise it copies the byte
 * as it is.
 */
#include "printing/Zameni.h"

#include <algorithm>
#include <array>

namespace {

// Latin letters first (CP852), then the Cyrillic ones (CP855), lower case before capital.
constexpr std::array<TZamena, 70> kZamene{{
    {"Š", 0xE6}, {"š", 0xE7}, {"Č", 0xAC}, {"č", 0x9F}, {"Ć", 0x8F}, {"ć", 0x86}, {"Ž", 0xA6}, {"ž", 0xA7}, {"Đ", 0xD1},
    {"đ", 0xD0}, {"а", 0xA0}, {"А", 0xA1}, {"б", 0xA2}, {"Б", 0xA3}, {"ц", 0xA4}, {"Ц", 0xA5}, {"д", 0xA6}, {"Д", 0xA7},
    {"е", 0xA8}, {"Е", 0xA9}, {"ф", 0xAA}, {"Ф", 0xAB}, {"г", 0xAC}, {"Г", 0xAD}, {"х", 0xB5}, {"Х", 0xB6}, {"и", 0xB7},
    {"И", 0xB8}, {"к", 0xC6}, {"К", 0xC7}, {"л", 0xD0}, {"Л", 0xD1}, {"м", 0xD2}, {"М", 0xD3}, {"н", 0xD4}, {"Н", 0xD5},
    {"о", 0xD6}, {"О", 0xD7}, {"п", 0xD8}, {"П", 0xDD}, {"р", 0xE1}, {"Р", 0xE2}, {"с", 0xE3}, {"С", 0xE4}, {"т", 0xE5},
    {"Т", 0xE6}, {"у", 0xE7}, {"У", 0xE8}, {"ж", 0xE9}, {"Ж", 0xEA}, {"в", 0xEB}, {"В", 0xEC}, {"з", 0xF3}, {"З", 0xF4},
    {"ш", 0xF5}, {"Ш", 0xF6}, {"ч", 0xFB}, {"Ч", 0xFC}, {"ђ", 0x80}, {"Ђ", 0x81}, {"љ", 0x90}, {"Љ", 0x91}, {"њ", 0x92},
    {"Њ", 0x93}, {"ћ", 0x94}, {"Ћ", 0x95}, {"џ", 0x9A}, {"Џ", 0x9B}, {"ј", 0x8E}, {"Ј", 0x8F},
}};

}  // namespace

QByteArray Zameni(const QByteArray &tekst)
{
    QByteArray rezultat;
    // Each replacement turns two bytes into one, so the result is never longer than the input.
    rezultat.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const auto z = std::ranges::find_if(kZamene, [&](const TZamena &zamena) {
            // The guard keeps a final byte with no follower from matching; such a byte is copied
            // unchanged.
            return i + 1 < tekst.size() && tekst[i] == zamena.utf8[0] && tekst[i + 1] == zamena.utf8[1];
        });
        if (z == kZamene.end()) {
            rezultat.append(tekst[i]);
        } else {
            rezultat.append(char(z->bajt));
            ++i;  // past the letter's second byte
        }
    }
    return rezultat;
}
