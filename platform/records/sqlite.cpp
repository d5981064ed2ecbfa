#include "platform/records/sqlite.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <optional>

#include "platform/records/record_manager.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Whatever another part of the process makes the default: its locks are the ones that the platform
// builds on (see Descriptor.h), and its system calls can be replaced.
constexpr char kVfs[] = "unix";

// A page may try the same file a hundred times. One wait that was in vain answers for the tries
// that follow on its heels.
struct VainWait {
  std::string file;
  Clock::time_point at;
};

// Never destroyed, like every table of the platform.
VainWait& lastVainWait() {
  static auto& wait = *new VainWait;
  return wait;
}

// SQLite's busy handler: non-zero to try again.
int waitForWriter(void* connection, int tries) {
  static Clock::time_point since;
  const Clock::time_point now = Clock::now();
  if (tries == 0) since = now;
  const char* file = sqlite3_db_filename(static_cast<sqlite3*>(connection), "main");
  VainWait& vain = lastVainWait();
  if (vain.file == file && now - vain.at < btr::kLongestWait) return 0;
  if (now - since >= btr::kLongestWait) {
    vain = {file, now};
    return 0;
  }
  sqlite3_sleep(1);
  return 1;
}

short statusFor(int code) {
  switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return btr::kFileLocked;
    case SQLITE_CONSTRAINT:
      return btr::kDuplicateKey;
    case SQLITE_FULL:
      return btr::kDiskFull;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
      return btr::kAccessDenied;
    case SQLITE_ERROR:  // our statements are sound, so it is the tables that are missing
    case SQLITE_NOTADB:
      return btr::kNotAKeyedFile;
    default:
      return btr::kIoError;
  }
}

void check(int code) {
  if (code != SQLITE_OK) throw RecordFailure{statusFor(code)};
}

// SQLite's own system calls for files. Its unix VFS looks at every database file that it opens
// with fstat, also when it takes up a descriptor of its own again instead of opening: that look
// names the very file that the connection is on, whatever its name has become by then.
using FstatCall = int (*)(int, struct stat*);

FstatCall systemFstat = nullptr;
// Set during a connection's open. Other threads' connections call the same fstat meanwhile.
thread_local std::optional<FileIdentity>* fileBeingOpened = nullptr;

int fstatNotingTheFile(int fd, struct stat* status) {
  const int result = systemFstat(fd, status);
  if (result == 0 && fileBeingOpened != nullptr && !*fileBeingOpened) {
    *fileBeingOpened = FileIdentity(status->st_dev, status->st_ino);
  }
  return result;
}

// Why fstat cannot be wrapped, or nothing. `sqlite3_vfs` has the system calls only from iVersion 3
// on. Any call that another part of the process put in place stays under ours.
const char* wrapFstat(sqlite3_vfs* vfs) {
  if (vfs == nullptr) return "there is no unix VFS";
  if (vfs->iVersion < 3 || vfs->xGetSystemCall == nullptr || vfs->xSetSystemCall == nullptr) {
    return "the unix VFS has no system calls to replace";
  }
  // SQLite keeps every call as one pointer type.
  systemFstat = reinterpret_cast<FstatCall>(vfs->xGetSystemCall(vfs, "fstat"));
  if (systemFstat == nullptr ||
      vfs->xSetSystemCall(
          vfs, "fstat", reinterpret_cast<sqlite3_syscall_ptr>(&fstatNotingTheFile)) != SQLITE_OK) {
    return "the unix VFS does not let its fstat be replaced";
  }
  return nullptr;
}

// Wraps fstat at the first call, and says once why it cannot be done.
bool notesOpenedFiles() {
  static const bool noted = [] {
    const char* failure = wrapFstat(sqlite3_vfs_find(kVfs));
    if (failure != nullptr) std::cerr << "keyed files cannot be opened: " << failure << '\n';
    return failure == nullptr;
  }();
  return noted;
}

// The connections of this process whose reads are shared, by the file that they are on.
// Never destroyed, like every table of the platform.
std::multimap<FileIdentity, Database*>& sharingConnections() {
  static auto& readers = *new std::multimap<FileIdentity, Database*>;
  return readers;
}

}  // namespace

// Without the file that the connection opened, closing a descriptor could drop its locks, so such
// a connection is not kept.
Database::Database(const std::filesystem::path& path, Mode mode)
    : connection_(nullptr, sqlite3_close), process_(::getpid()) {
  if (!notesOpenedFiles()) throw RecordFailure{btr::kIoError};
  const int flags =
      SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == Mode::create ? SQLITE_OPEN_CREATE : 0);
  sqlite3* connection = nullptr;
  std::optional<FileIdentity> opened;
  fileBeingOpened = &opened;
  // Behind "./" no name can be taken for a URI or for ":memory:".
  const int code = sqlite3_open_v2(("." / path).c_str(), &connection, flags, kVfs);
  fileBeingOpened = nullptr;
  connection_.reset(connection);
  check(code);
  if (!opened) throw RecordFailure{btr::kIoError};
  mark_ = SqliteConnectionMark(*opened);
  sqlite3_busy_handler(connection, waitForWriter, connection);
}

Database::~Database() { shareReads(false); }

void Database::execute(const std::string& sql) {
  check(sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::shareReads(bool shared) {
  if (shared == sharesReads_) return;
  sharesReads_ = shared;
  if (shared) {
    sharingConnections().emplace(file(), this);
    resumeSharedReads();
    return;
  }
  const auto [first, last] = sharingConnections().equal_range(file());
  const auto entry =
      std::find_if(first, last, [&](const auto& sharing) { return sharing.second == this; });
  if (entry != last) sharingConnections().erase(entry);
  pauseSharedReads();
}

int Database::changes() const { return sqlite3_changes(connection_.get()); }

// The read lock is taken by the first statement after the begin.
void Database::beforeRead() {
  if (!sharesReads_) return;
  const Clock::time_point now = Clock::now();
  switch (sqlite3_txn_state(connection_.get(), "main")) {
    case SQLITE_TXN_NONE:
      sharedLockSince_ = now;
      break;
    case SQLITE_TXN_READ:
      if (now - sharedLockSince_ <= btr::kSharedReadsMoment) break;
      pauseSharedReads();
      resumeSharedReads();
      sharedLockSince_ = now;
      break;
    default:  // a transaction's write
      break;
  }
}

void Database::pauseSharedReads() {
  if (sqlite3_get_autocommit(connection_.get()) == 0) {
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

// When the begin fails, each read merely takes its own lock.
void Database::resumeSharedReads() {
  if (sharesReads_ && sqlite3_get_autocommit(connection_.get()) != 0) {
    sqlite3_exec(connection_.get(), "BEGIN", nullptr, nullptr, nullptr);
  }
}

// SQLite refuses a write while a read of another connection of the process stands on the file, and
// the busy handler would wait for it in vain, since it is our own. Those of a connection that a
// child inherited are its parent's, and stay.
Transaction::Transaction(Database& database) : database_(database), readers_{&database} {
  const auto [first, last] = sharingConnections().equal_range(database.file());
  for (auto reader = first; reader != last; ++reader) {
    if (reader->second != &database && reader->second->process_ == ::getpid()) {
      readers_.push_back(reader->second);
    }
  }
  for (Database* reader : readers_) reader->pauseSharedReads();
  try {
    database.execute("BEGIN IMMEDIATE");
  } catch (const RecordFailure&) {
    for (Database* reader : readers_) reader->resumeSharedReads();
    throw;
  }
}

// Rolls back what was not committed.
Transaction::~Transaction() {
  database_.pauseSharedReads();
  for (Database* reader : readers_) reader->resumeSharedReads();
}

Statement::Statement(Database& database, const std::string& sql)
    : database_(database), statement_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(database.connection_.get(), sql.c_str(), -1, &statement, nullptr));
  statement_.reset(statement);
}

Statement::Run::Run(Statement& statement) : statement_(statement.statement_.get()) {
  statement.database_.beforeRead();
}

Statement::Run::~Run() { sqlite3_reset(statement_); }

Statement::Run& Statement::Run::bind(std::int64_t number) {
  check(sqlite3_bind_int64(statement_, ++bound_, number));
  return *this;
}

Statement::Run& Statement::Run::bind(ConstBuffer bytes) {
  // A null address would bind NULL instead of an empty blob.
  const void* start = bytes.empty() ? static_cast<const void*>("") : bytes.data();
  check(sqlite3_bind_blob64(statement_, ++bound_, start, bytes.size(), SQLITE_TRANSIENT));
  return *this;
}

bool Statement::Run::step() {
  const int code = sqlite3_step(statement_);
  if (code != SQLITE_ROW && code != SQLITE_DONE) check(code);
  return code == SQLITE_ROW;
}

std::int64_t Statement::Run::number(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::string_view Statement::Run::bytes(int column) const {
  const auto* start = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  return {start, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

}  // namespace platform
