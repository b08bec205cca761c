/*
 * Puts a thin layer between SQLite and its default file system. The constructor registers a copy
 * of the default VFS whose Open places a ProbeFile header before the real file, and from then on
 * calls on that file run through kProbeMethods to the real file's own table. Write and Sync also
 * touch the shared state on the way, which the public methods read and set. That state is one
 * object for the whole program, so probes must live one after another, never side by side.
 */
#include "engine/support/SqliteFileProbe.h"

#include <sqlite3.h>

namespace engine::testing {
namespace {

struct State {
    sqlite3_vfs* real = nullptr;
    // SQLite keeps a pointer to a registered VFS, so this lives in static storage rather than in
    // the probe object.
    sqlite3_vfs probe{};
    int syncs = 0;
    int databaseWritesLeft = std::numeric_limits<int>::max();
};
State state;

// The real file lies right behind this header in the space SQLite gives the probe's file.
struct ProbeFile {
    // Must stay first: SQLite knows the file by a pointer to this member, and the casts to
    // ProbeFile rely on both having the same address.
    sqlite3_file base;
    sqlite3_file* real;
    bool database;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<ProbeFile*>(file)->real; }
const sqlite3_io_methods& Methods(sqlite3_file* file) { return *Real(file)->pMethods; }

int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
    // The file kind is tested first, so writes to journals and logs don't use up the count. With 2
    // left, two database writes see 2 and 1 and pass, and the third sees 0 and is refused.
    if (reinterpret_cast<ProbeFile*>(file)->database && state.databaseWritesLeft-- <= 0) return SQLITE_FULL;
    return Methods(file).xWrite(Real(file), data, size, offset);
}

int Sync(sqlite3_file* file, int flags) {
    // Counted before the real call, so a sync that fails counts too.
    ++state.syncs;
    return Methods(file).xSync(Real(file), flags);
}

// The entries are positional and follow sqlite3_io_methods. Version 3 promises SQLite the shared
// memory and fetch entries, so the real table must have them as well.
const sqlite3_io_methods kProbeMethods = {
    3,
    [](sqlite3_file* f) { return Methods(f).xClose(Real(f)); },
    [](sqlite3_file* f, void* data, int size, sqlite3_int64 offset) { return Methods(f).xRead(Real(f), data, size, offset); },
    Write,
    [](sqlite3_file* f, sqlite3_int64 size) { return Methods(f).xTruncate(Real(f), size); },
    Sync,
    [](sqlite3_file* f, sqlite3_int64* size) { return Methods(f).xFileSize(Real(f), size); },
    [](sqlite3_file* f, int lock) { return Methods(f).xLock(Real(f), lock); },
    [](sqlite3_file* f, int lock) { return Methods(f).xUnlock(Real(f), lock); },
    [](sqlite3_file* f, int* held) { return Methods(f).xCheckReservedLock(Real(f), held); },
    [](sqlite3_file* f, int op, void* arg) { return Methods(f).xFileControl(Real(f), op, arg); },
    [](sqlite3_file* f) { return Methods(f).xSectorSize(Real(f)); },
    [](sqlite3_file* f) { return Methods(f).xDeviceCharacteristics(Real(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** at) {
        return Methods(f).xShmMap(Real(f), page, size, extend, at);
    },
    [](sqlite3_file* f, int offset, int count, int flags) { return Methods(f).xShmLock(Real(f), offset, count, flags); },
    [](sqlite3_file* f) { Methods(f).xShmBarrier(Real(f)); },
    [](sqlite3_file* f, int remove) { return Methods(f).xShmUnmap(Real(f), remove); },
    [](sqlite3_file* f, sqlite3_int64 offset, int size, void** at) { return Methods(f).xFetch(Real(f), offset, size, at); },
    [](sqlite3_file* f, sqlite3_int64 offset, void* at) { return Methods(f).xUnfetch(Real(f), offset, at); },
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* probe = reinterpret_cast<ProbeFile*>(file);
    probe->real = reinterpret_cast<sqlite3_file*>(probe + 1);
    probe->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int code = state.real->xOpen(state.real, name, probe->real, flags, outFlags);
    // SQLite closes a file whenever its table is set, even after a failed open. Mirroring the real
    // file's null keeps xClose from reaching a file that has no methods.
    probe->base.pMethods = probe->real->pMethods ? &kProbeMethods : nullptr;
    return code;
}

}  // namespace

SqliteFileProbe::SqliteFileProbe() {
    state.real = sqlite3_vfs_find(nullptr);
    state.probe = *state.real;
    state.probe.zName = "file-probe";
    // SQLite allocates this many bytes per file: the header and the real file behind it.
    state.probe.szOsFile = static_cast<int>(sizeof(ProbeFile)) + state.real->szOsFile;
    state.probe.xOpen = Open;
    state.syncs = 0;
    // The state outlives a probe, so a limit left by an earlier one is lifted here.
    AllowDatabaseWrites();
    sqlite3_vfs_register(&state.probe, 1);
}

SqliteFileProbe::~SqliteFileProbe() {
    sqlite3_vfs_unregister(&state.probe);
    // Registering a VFS that is already known just makes it the default again.
    sqlite3_vfs_register(state.real, 1);
}

int SqliteFileProbe::Syncs() const { return state.syncs; }

// Replaces the count rather than adding to it; 0 refuses the very next database write.
void SqliteFileProbe::RefuseDatabaseWritesAfter(int writes) { state.databaseWritesLeft = writes; }

}  // namespace engine::testing
