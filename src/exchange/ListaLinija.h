// The lines of an export file, built whole in memory, and their writing.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>
#include <initializer_list>

// An ordered list of lines held as the file's bytes: each line is followed by CR LF.
class ListaLinija
{
public:
    void reserve(qsizetype bajtova) { m_bajtovi.reserve(bajtova); }
    void dodaj(QByteArrayView linija);
    // One line made of these pieces, one after the other.
    void dodaj(std::initializer_list<QByteArrayView> delovi);

    qsizetype broj() const { return m_broj; }
    bool isEmpty() const { return m_broj == 0; }
    // The lines without their CR LF.
    QByteArrayList linije() const;
    // What the file holds.
    const QByteArray &bajtovi() const { return m_bajtovi; }

private:
    QByteArray m_bajtovi;
    qsizetype m_broj = 0;
};

// Writes the lines to the file, replacing it: UTF-8 as held, CR LF after every line, no
// byte-order mark; no lines give an empty file. The file is replaced whole or not at all.
void SnimiListu(const ListaLinija &lista, const QString &fileName);
