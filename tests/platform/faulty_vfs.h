#pragma once

#include <sqlite3.h>

// An SQLite file system over the default one, installed as the default while it lives: it counts
// the writes and syncs of every file SQLite opens and can fail them from a chosen one on, as a
// failing disk (an I/O error) or a full one would.
class FaultyVfs {
  public:
    enum class Fault { IoError, DiskFull };

    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    // Fails write number `index` (0 is the next one) and, while `lasting`, every write after it.
    void FailWrite(int index, Fault fault, bool lasting = false);
    // Fails sync number `index` (0 is the next one).
    void FailSync(int index);
    // Lets every later write and sync through.
    void Heal();

    int Writes() const { return _writes; }
    int Syncs() const { return _syncs; }
    int Failures() const { return _failures; }

    // Called by the files: the result the next write or sync gets.
    int NextWrite();
    int NextSync();

  private:
    sqlite3_vfs _vfs{};
    sqlite3_vfs* _real = nullptr;
    int _writes = 0;
    int _syncs = 0;
    int _failures = 0;
    int _failWriteAt = -1;
    int _failSyncAt = -1;
    bool _lasting = false;
    Fault _fault = Fault::IoError;
};
