// The rows of a register list (clients, payment codes) in compact form: per row a value
// (the client's id, the code), its running number and the spans of its texts in one
// UTF-8 buffer. A fill of 100,000 clients thus makes a handful of allocations; the cells
// become QStrings only when a view asks for them.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <initializer_list>
#include <span>
#include <vector>

class RedoviRegistra
{
public:
    explicit RedoviRegistra(int brojTekstova = 0) : m_brojTekstova(brojTekstova) {}

    int brojTekstova() const { return m_brojTekstova; }
    int brojRedova() const { return int(m_redovi.size()); }

    // Appends a row; its running number is the row count before it plus 1.
    // `tekstovi` must hold brojTekstova() texts.
    void dodaj(qint64 vrednost, std::span<const QByteArrayView> tekstovi);
    void dodaj(qint64 vrednost, std::initializer_list<QByteArrayView> tekstovi)
    {
        dodaj(vrednost, std::span<const QByteArrayView>(tekstovi.begin(), tekstovi.size()));
    }
    // Rewrites the value and the texts of a row; its running number stays.
    void postavi(int red, qint64 vrednost, std::span<const QByteArrayView> tekstovi);
    // Removes rows by position (sorted ascending, no duplicates); the others keep their numbers.
    void ukloni(const std::vector<int> &redovi);

    qint64 vrednost(int red) const { return m_redovi[size_t(red)].vrednost; }
    qint32 redniBroj(int red) const { return m_redovi[size_t(red)].broj; }
    QByteArrayView utf8(int red, int tekst) const
    {
        const Raspon &r = m_rasponi[size_t(red) * size_t(m_brojTekstova) + size_t(tekst)];
        return QByteArrayView(m_tekst.constData() + r.pocetak, r.duzina);
    }
    QString tekst(int red, int tekst) const { return QString::fromUtf8(utf8(red, tekst)); }

private:
    struct Red
    {
        qint64 vrednost;
        qint32 broj;
    };
    struct Raspon
    {
        quint32 pocetak;
        quint32 duzina;
    };
    void upisi(size_t prvi, std::span<const QByteArrayView> tekstovi);

    int m_brojTekstova;
    std::vector<Red> m_redovi;
    std::vector<Raspon> m_rasponi;  // brojTekstova per row
    QByteArray m_tekst;
};
