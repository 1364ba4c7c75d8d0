// Field conversions shared by the e-banking formats. Every text is UTF-8 bytes and
// every width and position counts bytes, as the banks' fixed-width records do.
//
// Each conversion comes twice: as a function returning the field, and as dodaj...,
// which appends the same bytes to a record under construction (the formats use these,
// so a record is built without a temporary per field).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>

// Removes from both ends every byte below 33 (blanks and control characters).
QByteArrayView TrimView(QByteArrayView text);

// č ć š đ ž Č Ć Š Đ Ž become c c s dj z C C S DJ Z; everything else stays.
QByteArray UAscii(QByteArrayView text);
// Trim, UAscii, cut to width bytes, fill with spaces to width.
QByteArray PopuniTekst(QByteArrayView text, int width);
// Trim, zeros in front up to width; a longer text keeps its last width bytes.
QByteArray PopuniNulama(QByteArrayView text, int width);
// The digits of the text, in order.
QByteArray SamoCifre(QByteArrayView text);
// PopuniNulama of the digits when they make a non-zero 32-bit number, otherwise width spaces.
QByteArray BrojnoPolje(QByteArrayView text, int width);
// CR and LF become spaces; Trim.
QByteArray OcistiTekst(QByteArrayView text);
// OcistiTekst, UAscii, then & < > " ' as entities.
QByteArray XmlTekst(QByteArrayView text);
// Line n (from 0) of a text broken at CR LF, CR or LF, trimmed; "" past the last line.
QByteArrayView RedTekstaView(QByteArrayView text, int n);
QByteArray RedTeksta(QByteArrayView text, int n);
// The account's digits as exactly 18, zero-filled on the left.
QByteArray Racun18(QByteArrayView account);
// Racun18 split 3-13-2 with dashes.
QByteArray RacunSaCrtama(QByteArrayView account);

// Amount in hundredths (para), rounded half to even; digits with "-" when negative.
QByteArray IznosUParama(double amount);
// Amount with two decimals and "." as decimal point, no grouping: its decimal value
// rounded, an exact half away from zero.
QByteArray IznosSaTackom(double amount);
QByteArray DatumDDMMYY(const QDate &date);
QByteArray DatumDDMMYYYY(const QDate &date);
// "yyyy-mm-dd" and the fixed time "T08:00:00".
QByteArray DatumISO(const QDate &date);
// "dd.mm.yyyy"
QByteArray DatumSaTackama(const QDate &date);
// "dd/mm/yy"
QByteArray DatumSaCrtama(const QDate &date);

// The appending forms.
void dodajUAscii(QByteArray &out, QByteArrayView text);
void dodajTekst(QByteArray &out, QByteArrayView text, int width);  // PopuniTekst
void dodajOcisceniTekst(QByteArray &out, QByteArrayView text, int width);  // PopuniTekst of OcistiTekst
void dodajNule(QByteArray &out, QByteArrayView text, int width);  // PopuniNulama
void dodajXml(QByteArray &out, QByteArrayView text);  // XmlTekst
void dodajRacun18(QByteArray &out, QByteArrayView account);
void dodajRacunSaCrtama(QByteArray &out, QByteArrayView account);
void dodajIznosSaTackom(QByteArray &out, double amount);
void dodajDatumDDMMYY(QByteArray &out, const QDate &date);
void dodajDatumDDMMYYYY(QByteArray &out, const QDate &date);
void dodajDatumISO(QByteArray &out, const QDate &date);
void dodajDatumSaTackama(QByteArray &out, const QDate &date);
void dodajDatumSaCrtama(QByteArray &out, const QDate &date);

// The writing forms, for a record built in place: each writes its bytes from `p`, into
// room the caller has made, and returns the end of what it wrote.
constexpr qsizetype kXmlNajvise = 6;  // bytes of XmlTekst per byte of text at most ("&apos;")
char *pisiXml(char *p, QByteArrayView text);  // at most kXmlNajvise * text.size()
char *pisiRacun18(char *p, QByteArrayView account);  // 18
constexpr qsizetype kDatumNajvise = 24;  // a date of any year
char *pisiDatumSaTackama(char *p, const QDate &date);
constexpr qsizetype kIznosNajvise = 330;  // the largest double with two decimals
char *pisiIznosSaTackom(char *p, double amount);

// The returning form of an appending one: what `dodaj` appends to a new array that has
// `rezerva` bytes reserved.
template <typename F>
QByteArray Izgradi(F dodaj, qsizetype rezerva)
{
    QByteArray out;
    out.reserve(rezerva);
    dodaj(out);
    return out;
}
