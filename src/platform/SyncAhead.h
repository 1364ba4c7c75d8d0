// Syncs a file that is still being written, without waiting for it: the file's bytes
// reach the disk while the rest is made, so that the sync that counts, at its end, finds
// little left to do. On a virtual machine a sync also makes the host write what the
// guest has written, at a disk's pace, and only a sync makes it.
//
// The kernel runs each sync on its own (an asynchronous fdatasync): no thread of ours,
// which would make every lock in the process dearer from then on.
#pragma once

class SyncAhead
{
public:
    // `here`: each sync runs in request() itself, through fileSystemCalls(), so that the
    // calls a test installs see it.
    SyncAhead(int fd, bool here);
    // Waits for a sync still running; the file descriptor must stay open until then.
    ~SyncAhead();
    SyncAhead(const SyncAhead &) = delete;
    SyncAhead &operator=(const SyncAhead &) = delete;

    // Asks for a sync of what has been written so far and returns at once; while one
    // runs, nothing more is asked.
    void request();
    // Waits for a sync still running and ends; returns 0, or the error of the first sync
    // that failed (the file's own sync after it may no longer report that error).
    int finish();

private:
    void collect(bool wait);

    const int m_fd;
    const bool m_here;
    unsigned long m_context = 0;  // the kernel's, while there is one
    bool m_running = false;
    int m_error = 0;
};
