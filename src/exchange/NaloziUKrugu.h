// Orders handed from the thread that reads them to the thread that works on them (the
// workbook's builder), through a ring of places that go round: an order is copied into
// the texts of one handed over before, so that nothing is allocated per order once the
// ring has gone round. Each side tells the other where it is every batch of orders, so
// both run at once and neither waits while the other is within the ring.
#pragma once

#include "data/Nalog.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

class NaloziUKrugu
{
public:
    NaloziUKrugu() : m_mesta(kMesta) {}

    // ---- the reading side ----

    // Hands over a copy of the order; false when the working side has stopped.
    bool predaj(const Nalog &n)
    {
        if (m_upisano - m_uzetoVidjeno == kMesta && !cekajMesto())
            return false;
        kopiraj(m_mesta[m_upisano % kMesta], n);
        if (++m_upisano % kSerija == 0)
            objavi([&] {
                m_spremno = m_upisano;
                m_uzetoVidjeno = m_uzetoObjavljeno;
                m_staniVidjeno = m_stani;
            });
        return !m_staniVidjeno;
    }
    // The reading has ended: after the last order, or with what it threw.
    void kraj(std::exception_ptr greska)
    {
        objavi([&] {
            m_spremno = m_upisano;
            m_greska = std::move(greska);
            m_kraj = true;
        });
    }

    // ---- the working side ----

    // The next order, valid until the next call; null after the last. What the reading
    // threw is thrown here, after the orders read before it.
    const Nalog *sledeci()
    {
        if (m_uzeto == m_spremnoVidjeno) {
            std::unique_lock lock(m_mutex);
            m_uzetoObjavljeno = m_uzeto;
            m_promena.notify_all();
            m_promena.wait(lock, [&] { return m_spremno > m_uzeto || m_kraj; });
            m_spremnoVidjeno = m_spremno;
            if (m_uzeto == m_spremnoVidjeno) {
                if (m_greska)
                    std::rethrow_exception(std::exchange(m_greska, nullptr));
                return nullptr;
            }
        }
        const Nalog *n = &m_mesta[m_uzeto % kMesta];
        if (++m_uzeto % kSerija == 0)
            objavi([&] { m_uzetoObjavljeno = m_uzeto - 1; });  // the one handed out is in use
        return n;
    }
    // No more orders are wanted: the reading side stops at its next hand-over.
    void stani()
    {
        objavi([&] { m_stani = true; });
    }

private:
    static constexpr size_t kSerija = 256;  // orders between two reports of a side's place
    static constexpr size_t kMesta = 4 * kSerija;

    static void kopiraj(Nalog &u, const Nalog &iz)
    {
        for (auto polje : {&Nalog::platilac, &Nalog::primalac, &Nalog::opis, &Nalog::valuta, &Nalog::poz1, &Nalog::rnPl,
                           &Nalog::poz2, &Nalog::rnPr, &Nalog::mesto})
            UpisiTekst(u.*polje, iz.*polje);
        u.id = iz.id;
        u.idVrste = iz.idVrste;
        u.sifPl = iz.sifPl;
        u.iznos = iz.iznos;
        u.mod1 = iz.mod1;
        u.mod2 = iz.mod2;
        u.datum = iz.datum;
        u.dValute = iz.dValute;
        u.hitno = iz.hitno;
        u.idStatusa = iz.idStatusa;
        u.obrisan = iz.obrisan;
        u.idSablona = iz.idSablona;
    }
    // Makes a change of the shared places under the mutex and wakes the other side.
    template <typename F>
    void objavi(F &&promena)
    {
        {
            const std::lock_guard lock(m_mutex);
            promena();
        }
        m_promena.notify_all();
    }
    // Waits for a free place; false when the working side has stopped.
    bool cekajMesto()
    {
        std::unique_lock lock(m_mutex);
        m_spremno = m_upisano;
        m_promena.notify_all();
        m_promena.wait(lock, [&] { return m_stani || m_upisano - m_uzetoObjavljeno < kMesta; });
        m_uzetoVidjeno = m_uzetoObjavljeno;
        m_staniVidjeno = m_stani;
        return !m_stani;
    }

    std::vector<Nalog> m_mesta;
    std::mutex m_mutex;
    std::condition_variable m_promena;
    // Under the mutex: what each side has made known.
    size_t m_spremno = 0;  // orders handed over
    size_t m_uzetoObjavljeno = 0;  // orders done with, their places free again
    bool m_kraj = false;
    bool m_stani = false;
    std::exception_ptr m_greska;
    // The reading side's own.
    size_t m_upisano = 0;
    size_t m_uzetoVidjeno = 0;
    bool m_staniVidjeno = false;
    // The working side's own.
    size_t m_uzeto = 0;
    size_t m_spremnoVidjeno = 0;
};
