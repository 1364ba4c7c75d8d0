// The system's own SQLite VFS with syncs that fail on demand, as a disk that reports EIO:
// the write-ahead log's (a commit's) or the database file's (the checkpoint after it).
// While it lives it is the default VFS, so every connection opened meanwhile uses it.
#pragma once

#include <atomic>

class SyncFailureVfs
{
public:
    SyncFailureVfs();
    ~SyncFailureVfs();
    SyncFailureVfs(const SyncFailureVfs &) = delete;
    SyncFailureVfs &operator=(const SyncFailureVfs &) = delete;

    std::atomic<bool> failLogSync{false};  // the write-ahead log's syncs fail
    std::atomic<bool> failDatabaseSync{false};  // the database file's syncs fail
    std::atomic<int> failedSyncs{0};
};
