// Items made on a thread of their own and taken in order on the caller's: the maker runs
// at most `ahead` batches of `batch` items ahead, so what is held at a time stays small
// whatever the input's size. What the maker throws reaches the taker after the items made
// before it; a taker that goes (the hand-off destroyed) stops the maker at its next
// hand-over and waits for it.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

template <typename T>
class HandOff
{
public:
    // Hands one item over; false when the maker is to stop (the taker has gone).
    using Give = std::function<bool(T &&)>;

    // Starts `make` on its own thread; it gives its items in order and returns at the end
    // of its input or once a give says to stop.
    HandOff(std::function<void(const Give &)> make, size_t batch, size_t ahead)
        : m_batch(batch), m_ahead(ahead), m_thread([this, make = std::move(make)] { run(make); })
    {}
    ~HandOff()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    HandOff(const HandOff &) = delete;
    HandOff &operator=(const HandOff &) = delete;

    // The next item, valid until the next call; null after the last. What the maker threw
    // is thrown here, in place of the items after it.
    T *next()
    {
        if (++m_at < m_current.size())
            return &m_current[m_at];
        std::unique_lock lock(m_mutex);
        if (!m_current.empty())
            m_spare.push_back(std::move(m_current));
        m_changed.wait(lock, [&] { return !m_ready.empty() || m_done; });
        m_at = 0;
        if (!m_ready.empty()) {
            m_current = std::move(m_ready.front());
            m_ready.pop_front();
            lock.unlock();
            m_changed.notify_all();  // room for the next batch
            return &m_current[0];
        }
        m_current = std::exchange(m_last, {});
        if (!m_current.empty())
            return &m_current[0];
        if (m_error)
            std::rethrow_exception(std::exchange(m_error, nullptr));
        return nullptr;
    }

private:
    // Nothing leaves the thread: whatever fails here, the room for a batch too, is thrown
    // to the taker by next().
    void run(const std::function<void(const Give &)> &make)
    {
        std::vector<T> batch;
        std::exception_ptr error;
        try {
            batch.reserve(m_batch);
            make([&](T &&item) {
                batch.push_back(std::move(item));
                if (batch.size() < m_batch)
                    return true;
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [&] { return m_stop || m_ready.size() < m_ahead; });
                if (m_stop)
                    return false;
                m_ready.push_back(std::move(batch));
                batch.clear();
                if (!m_spare.empty()) {
                    batch = std::move(m_spare.back());
                    m_spare.pop_back();
                }
                lock.unlock();
                m_changed.notify_all();
                batch.clear();  // the items taken are freed here, on the thread that made them
                return true;
            });
        } catch (...) {
            error = std::current_exception();
        }
        {
            // The last batch, however short, goes after the full ones and before the error.
            const std::lock_guard lock(m_mutex);
            m_last = std::move(batch);
            m_error = std::move(error);  // this thread keeps no hold on it
            m_done = true;
        }
        m_changed.notify_all();
    }

    const size_t m_batch;
    const size_t m_ahead;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Under the mutex.
    std::deque<std::vector<T>> m_ready;  // made, not yet taken
    std::vector<T> m_last;  // made after the last full batch
    std::vector<std::vector<T>> m_spare;  // taken, for the maker to fill again
    std::exception_ptr m_error;
    bool m_done = false;  // the maker has ended
    bool m_stop = false;  // the taker has gone
    // The taker's own.
    std::vector<T> m_current;  // the batch being taken
    size_t m_at = size_t(-1);  // the item taken last in it
    std::thread m_thread;  // last: started once everything above is there
};
