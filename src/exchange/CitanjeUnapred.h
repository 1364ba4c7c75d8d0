// Rows of a file read and converted on a thread of their own while the caller works on the
// ones already there (an import inserts them): the reader runs ahead by a few batches at
// most, so what is held at a time stays small whatever the file's size.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

template <typename Red>
class CitanjeUnapred
{
public:
    // Hands one row over; false when the reading is to stop (the caller has gone).
    using Predaj = std::function<bool(Red &&)>;

    // Starts `citaj` on its own thread; it hands its rows over in order and returns at the
    // end of the file or when a handing over says to stop.
    explicit CitanjeUnapred(std::function<void(const Predaj &)> citaj)
        : m_nit([this, citaj = std::move(citaj)] { radi(citaj); })
    {}

    // Stops the reading, also before the file's end, and waits for the thread.
    ~CitanjeUnapred()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stani = true;
        }
        m_promena.notify_all();
        m_nit.join();
    }
    CitanjeUnapred(const CitanjeUnapred &) = delete;
    CitanjeUnapred &operator=(const CitanjeUnapred &) = delete;

    // The next row, valid until the next call; null after the last. What the reading threw
    // is thrown here, in place of the rows after it.
    const Red *sledeci()
    {
        if (++m_uSerijiTekuci < m_tekuca.size())
            return &m_tekuca[m_uSerijiTekuci];
        std::unique_lock lock(m_mutex);
        if (!m_tekuca.empty())
            m_prazne.push_back(std::move(m_tekuca));
        m_promena.notify_all();
        m_promena.wait(lock, [&] { return !m_spremne.empty() || m_gotovo; });
        if (m_spremne.empty()) {
            m_tekuca.clear();
            if (m_greska)
                std::rethrow_exception(std::exchange(m_greska, nullptr));
            return nullptr;
        }
        m_tekuca = std::move(m_spremne.front());
        m_spremne.pop_front();
        m_promena.notify_all();
        m_uSerijiTekuci = 0;
        return &m_tekuca[0];
    }

private:
    static constexpr size_t kUSeriji = 512;  // rows handed over at once
    static constexpr size_t kSerijaUnapred = 8;  // batches read ahead at most

    // Nothing leaves the thread: whatever fails here, the room for a batch too, is thrown
    // to the caller by sledeci().
    void radi(const std::function<void(const Predaj &)> &citaj)
    {
        std::vector<Red> serija;
        // Hands the batch over, waiting while the caller is far enough behind; false to stop.
        const auto posalji = [&] {
            std::unique_lock lock(m_mutex);
            m_promena.wait(lock, [&] { return m_stani || m_spremne.size() < kSerijaUnapred; });
            if (m_stani)
                return false;
            m_spremne.push_back(std::move(serija));
            serija.clear();
            if (!m_prazne.empty()) {
                serija = std::move(m_prazne.back());
                m_prazne.pop_back();
                serija.clear();
            }
            m_promena.notify_all();
            return true;
        };
        try {
            serija.reserve(kUSeriji);
            citaj([&](Red &&red) {
                serija.push_back(std::move(red));
                return serija.size() < kUSeriji || posalji();
            });
            if (!serija.empty())
                posalji();
        } catch (...) {
            const std::lock_guard lock(m_mutex);
            m_greska = std::current_exception();
            // The rows read before the failure go first, whatever the caller's distance;
            // without room to hand them over, the failure comes without them.
            try {
                if (!serija.empty())
                    m_spremne.push_back(std::move(serija));
            } catch (...) {
            }
        }
        {
            const std::lock_guard lock(m_mutex);
            m_gotovo = true;
        }
        m_promena.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_promena;
    std::deque<std::vector<Red>> m_spremne;  // read, not yet taken
    std::vector<std::vector<Red>> m_prazne;  // taken, for the reader to fill again
    std::exception_ptr m_greska;
    bool m_gotovo = false;  // the reader has handed over its last batch
    bool m_stani = false;  // the caller has gone
    std::vector<Red> m_tekuca;  // the batch the caller is on
    size_t m_uSerijiTekuci = size_t(-1);  // the caller's row in it
    std::thread m_nit;  // last: started once everything above is there
};
