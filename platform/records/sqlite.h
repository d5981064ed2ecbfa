// The little of SQLite that the record manager needs. For use inside the platform only.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Buffer.h"
#include "platform/runtime/Descriptor.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Ends an operation of the record manager with a status.
struct RecordFailure {
  short status;
};

// Everything below throws RecordFailure when SQLite reports an error.
//
// A connection opens through SQLite's unix VFS, whatever another part of the process has made the
// default: the platform builds on its locks, which belong to the process and which any close of a
// descriptor of the file drops (see Descriptor.h).
//
// To learn which file a connection opened, the first open replaces the unix VFS's fstat
// (`sqlite3_vfs.xSetSystemCall`) and keeps it replaced until the process ends. That table is the
// whole process's: every SQLite connection of the process on any of the unix VFSes calls the
// replacement from then on, on every thread, and it hands each call on unchanged to the call that
// was in place before; only during an open of this class, on the opening thread, does it note the
// file. A part of the process that later replaces fstat without handing calls on to the one it
// found makes every open after it fail with status 2.
//
// `sqlite3.h` offers those calls only from `sqlite3_vfs.iVersion` 3 on and may change them. Where
// they are missing, or fstat cannot be replaced, every open fails with status 2, and standard error
// says why once. The ways that remain, the path or `SQLITE_FCNTL_HAS_MOVED`, look at the name,
// which another program may rename or exchange over between any two looks, and a connection counted
// as another file's would lose its locks when a descriptor of its own file closes: refusing is what
// stays correct.
class Database {
 public:
  enum class Mode { existing, create };

  Database(const std::filesystem::path& path, Mode mode);
  // Statements refer to their database.
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  void execute(const std::string& sql);
  // While set, the lock that a read takes stays for the next, for a moment at most, as shareReads
  // in record_manager.h says. A transaction of the process on the file, through this connection or
  // another, ends the shared reads for its time. Never throws.
  void shareReads(bool shared);
  // Each read begins with this, one that needs no statement too: a lock of shared reads that has
  // been held for longer than its moment is given back here, and a read that runs a statement takes
  // it anew. Never throws.
  void beforeRead();
  // The number of rows that the last statement changed.
  int changes() const;
  // The file that the connection is on, whatever its name has become.
  FileIdentity file() const { return *mark_.file(); }

 private:
  friend class Statement;
  friend class Transaction;
  using Clock = std::chrono::steady_clock;

  // Around a transaction: a write cannot begin inside the shared reads' transaction.
  void pauseSharedReads();
  void resumeSharedReads();

  // Declared first so that it ends after the connection's close.
  SqliteConnectionMark mark_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  bool sharesReads_ = false;
  Clock::time_point sharedLockSince_;
  pid_t process_;  // that opened the connection
};

// Takes the write lock, and rolls back unless it was committed. The locks of shared reads of the
// process's connections on the file (see Database::shareReads), its own included, are given back
// first and kept again afterwards. Those of connections that a child made with fork inherited are
// left as they are (see Descriptor.h).
class Transaction {
 public:
  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void commit() { database_.execute("COMMIT"); }

 private:
  Database& database_;
  // Whose shared reads give way to the transaction: its own connection's and the process's
  // other connections' on the file.
  std::vector<Database*> readers_;
};

class Statement {
 public:
  Statement(Database& database, const std::string& sql);

  // One run of the statement. The database's lock is let go when the run ends.
  class Run {
   public:
    explicit Run(Statement& statement);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run();

    // Each binds the next parameter.
    Run& bind(std::int64_t number);
    Run& bind(ConstBuffer bytes);
    Run& bind(std::string_view bytes) { return bind(std::as_bytes(std::span(bytes))); }

    // Advances to the next row; false when there is none.
    bool step();
    std::int64_t number(int column) const;
    // Valid until the next step.
    std::string_view bytes(int column) const;

   private:
    sqlite3_stmt* statement_;
    int bound_ = 0;
  };

 private:
  Database& database_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

}  // namespace platform
