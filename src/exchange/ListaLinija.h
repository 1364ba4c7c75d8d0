// The lines of an export file and their writing.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>
#include <functional>

// An ordered list of lines held as the file's bytes: each line followed by CR LF. Given an
// output, the list hands its bytes on in blocks instead of keeping the whole file.
class ListaLinija
{
public:
    using Izlaz = std::function<void(const QByteArray &)>;
    // Writes bytes over bytes handed on before, from a position counted from the start.
    using UpisNaMesto = std::function<void(qint64 pozicija, QByteArrayView bajtovi)>;

    ListaLinija() = default;
    explicit ListaLinija(Izlaz izlaz, UpisNaMesto upisNaMesto = {});

    void dodaj(QByteArrayView linija);
    // A line built in place: append its bytes to linija(), then call krajLinije().
    QByteArray &linija() { return m_bajtovi; }
    void krajLinije();
    // Lines appended to linija() whole, each with its own CR LF: counts `broj` of them.
    void zavrseneLinije(int broj);
    // Room for `broj` lines of `duzina` bytes each that are known only later (headers
    // that count what follows): blanks for now; returns the room's position.
    qint64 ostaviLinije(int broj, qsizetype duzina);
    // Fills that room with its lines (as many bytes as it holds, CR LF included).
    void popuniLinije(qint64 pozicija, QByteArrayView bajtovi);
    // Hands the bytes held so far to the output.
    void isprazni();

    qsizetype broj() const { return m_broj; }
    // The lines without their CR LF (of a list without output).
    QByteArrayList linije() const;
    // The bytes of the file (of a list without output).
    const QByteArray &bajtovi() const { return m_bajtovi; }

private:
    QByteArray m_bajtovi;
    qsizetype m_broj = 0;
    qint64 m_predato = 0;  // bytes handed to the output
    Izlaz m_izlaz;
    UpisNaMesto m_upisNaMesto;
};

// Writes the lines to the file, replacing it: UTF-8 as held, CR LF after every line, no
// byte-order mark; no lines give an empty file.
void SnimiListu(const ListaLinija &lista, const QString &fileName);
// The same for a file too big to hold: `pisi` fills the list, whose blocks go into a
// temporary file that replaces fileName only when `pisi` has finished. When anything
// fails, fileName stays as it was.
void SnimiListu(const QString &fileName, const std::function<void(ListaLinija &)> &pisi);
