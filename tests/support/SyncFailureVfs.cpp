/*
 * Wraps SQLite's default VFS in a copy that differs only in xOpen. Each opened file becomes a File
 * that holds the base VFS's own file, and its method table forwards every call there, except
 * xSync, which fails while the live SyncFailureVfs asks it to. The constructor registers the copy
 * as the default VFS, and the destructor restores the base; the globals are the state the static
 * callbacks share.
 */
#include "SyncFailureVfs.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace {

// The object whose flags xSync reads. It is non-null only between the constructor and the
// destructor, which is how the constructor refuses a second instance.
SyncFailureVfs *g_current = nullptr;
sqlite3_vfs *g_base = nullptr;
sqlite3_vfs g_vfs;

// A file of the base VFS inside ours: every call is passed on, the syncs perhaps failed.
struct File
{
    // This member must stay first, because SQLite hands the callbacks a pointer to it and they
    // cast that pointer to File.
    sqlite3_file base;  // our methods
    sqlite3_file *real;
    bool log;  // the write-ahead log, else the database file (or another)
    bool database;
    sqlite3_io_methods methods;
};

sqlite3_file *real(sqlite3_file *f) { return reinterpret_cast<File *>(f)->real; }

int xClose(sqlite3_file *f)
{
    // The inner file was allocated by xOpen, so it is freed here once the base has closed it.
    sqlite3_file *r = real(f);
    const int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
    sqlite3_free(r);
    return rc;
}

int xSync(sqlite3_file *f, int flags)
{
    const File *file = reinterpret_cast<File *>(f);
    // Open flags tell a WAL file from the main database file, so each flag fails only its own kind
    // of sync, and any other file always syncs normally.
    if (g_current
        && ((file->log && g_current->failLogSync.load()) || (file->database && g_current->failDatabaseSync.load()))) {
        ++g_current->failedSyncs;
        return SQLITE_IOERR_FSYNC;
    }
    return file->real->pMethods->xSync(file->real, flags);
}

int xOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    File *file = reinterpret_cast<File *>(f);
    // The base VFS needs room of its own szOsFile size, so the inner file is allocated separately
    // and zeroed.
    file->real = static_cast<sqlite3_file *>(sqlite3_malloc(g_base->szOsFile));
    if (!file->real)
        return SQLITE_NOMEM;
    std::memset(file->real, 0, size_t(g_base->szOsFile));
    const int rc = g_base->xOpen(g_base, name, file->real, flags, outFlags);
    // A null pMethods tells SQLite not to call xClose, so the inner file has to be freed here.
    if (rc != SQLITE_OK || !file->real->pMethods) {
        sqlite3_free(file->real);
        f->pMethods = nullptr;
        return rc;
    }
    file->log = flags & SQLITE_OPEN_WAL;
    file->database = flags & SQLITE_OPEN_MAIN_DB;
    const sqlite3_io_methods &m = *file->real->pMethods;
    // Copying the table keeps the base's iVersion, so SQLite calls only the optional methods the
    // base has. Lambdas without captures convert to the plain function pointers the table holds.
    file->methods = m;
    file->methods.xClose = xClose;
    file->methods.xSync = xSync;
    file->methods.xRead = [](sqlite3_file *f, void *b, int n, sqlite3_int64 o) {
        return real(f)->pMethods->xRead(real(f), b, n, o);
    };
    file->methods.xWrite = [](sqlite3_file *f, const void *b, int n, sqlite3_int64 o) {
        return real(f)->pMethods->xWrite(real(f), b, n, o);
    };
    file->methods.xTruncate = [](sqlite3_file *f, sqlite3_int64 s) { return real(f)->pMethods->xTruncate(real(f), s); };
    file->methods.xFileSize = [](sqlite3_file *f, sqlite3_int64 *s) {
        return real(f)->pMethods->xFileSize(real(f), s);
    };
    file->methods.xLock = [](sqlite3_file *f, int l) { return real(f)->pMethods->xLock(real(f), l); };
    file->methods.xUnlock = [](sqlite3_file *f, int l) { return real(f)->pMethods->xUnlock(real(f), l); };
    file->methods.xCheckReservedLock = [](sqlite3_file *f, int *r) {
        return real(f)->pMethods->xCheckReservedLock(real(f), r);
    };
    file->methods.xFileControl = [](sqlite3_file *f, int op, void *a) {
        return real(f)->pMethods->xFileControl(real(f), op, a);
    };
    file->methods.xSectorSize = [](sqlite3_file *f) { return real(f)->pMethods->xSectorSize(real(f)); };
    file->methods.xDeviceCharacteristics = [](sqlite3_file *f) {
        return real(f)->pMethods->xDeviceCharacteristics(real(f));
    };
    if (m.iVersion >= 2) {
        file->methods.xShmMap = [](sqlite3_file *f, int i, int size, int extend, void volatile **p) {
            return real(f)->pMethods->xShmMap(real(f), i, size, extend, p);
        };
        file->methods.xShmLock = [](sqlite3_file *f, int offset, int n, int flags) {
            return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
        };
        file->methods.xShmBarrier = [](sqlite3_file *f) { real(f)->pMethods->xShmBarrier(real(f)); };
        file->methods.xShmUnmap = [](sqlite3_file *f, int deleteFlag) {
            return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
        };
    }
    if (m.iVersion >= 3) {
        file->methods.xFetch = [](sqlite3_file *f, sqlite3_int64 o, int n, void **p) {
            return real(f)->pMethods->xFetch(real(f), o, n, p);
        };
        file->methods.xUnfetch = [](sqlite3_file *f, sqlite3_int64 o, void *p) {
            return real(f)->pMethods->xUnfetch(real(f), o, p);
        };
    }
    f->pMethods = &file->methods;
    return rc;
}

}  // namespace

SyncFailureVfs::SyncFailureVfs()
{
    if (g_current)
        throw std::logic_error("SyncFailureVfs: one at a time");
    // A null name returns the current default VFS.
    g_base = sqlite3_vfs_find(nullptr);
    g_vfs = *g_base;
    g_vfs.zName = "sync-failure";
    // SQLite allocates szOsFile bytes for each open file, which here must hold the whole File.
    g_vfs.szOsFile = int(sizeof(File));
    g_vfs.xOpen = xOpen;
    g_vfs.pNext = nullptr;
    g_current = this;
    // Passing 1 makes this the default, so any connection opened without a VFS name uses it.
    sqlite3_vfs_register(&g_vfs, 1);
}

SyncFailureVfs::~SyncFailureVfs()
{
    sqlite3_vfs_unregister(&g_vfs);
    // The base is registered again with 1 so that it becomes the default once more.
    sqlite3_vfs_register(g_base, 1);
    g_current = nullptr;
}
