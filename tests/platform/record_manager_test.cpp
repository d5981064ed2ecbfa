/*
 * Drives the keyed-file calls of P_btrvfar against an SQLite database and checks statuses, records
 * and locks. A test starts from the records that the fixture writes to "F" and works through
 * Station objects, each of them one open with its own block, key and record buffer. A Neighbour
 * tells what another process sees, and ChildProcess runs code in a forked child, where locks and
 * inherited descriptors behave differently.
 */
#include "platform/records/record_manager.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/runtime/random_files.h"
#include "tests/support/AtSqliteOpen.h"
#include "tests/support/LibraryTest.h"
#include "tests/support/processes.h"

namespace z6hi {
namespace {

using namespace btr;

// Records are a number's image, a letter and a text. Key 0 is the number, key 1 the letter.
B_String entry(short number, const B_String& rest) { return B_mkiS(number) + rest; }

// One open of the test's file.
struct Station {
  // openStatus has to stay the last member: members are initialised in order of declaration, and
  // the open fills block, which must exist by then.
  explicit Station(B_String path, short mode = 0)
      : openStatus(P_btrvfar(kOpen, block, {}, path, mode).status) {}
  ~Station() { run(kClose); }

  short run(short operation, short keyNumber = 0) {
    return P_btrvfar(operation, block, bufferOf(record), key, keyNumber).status;
  }
  // The number of the record found, or the status plus 1000.
  int find(short operation, const B_String& sought = {}, short keyNumber = 0) {
    // The tests' record numbers stay below 1000, which keeps the two kinds of result apart: 7 is
    // record 7, 1004 is status 4.
    key = sought;
    const short status = run(operation, keyNumber);
    return status == kOk ? B_cvi(record) : 1000 + status;
  }

  B_String block;
  B_String key;
  B_String record = B_Space(4);
  short openStatus;
};

enum Question { kWrites, kFindsRecord2Locked };

class RecordManager : public LibraryTest {
 protected:
  // Positions count up from 1 in this order, so 256 lies at position 1. By key 0 the order is -5,
  // 2, 7, 130, 256; the images' raw bytes would sort otherwise, as 256 starts with byte 0 and -5
  // with byte 251. Under key 1 the B records follow by position: 256, -5, 130.
  RecordManager() {
    given(
        {entry(256, u"Bx"), entry(-5, u"Bx"), entry(2, u"Ax"), entry(130, u"Bx"), entry(7, u"Cx")});
  }

  void given(const std::vector<B_String>& records) {
    positions = givenKeyedFile("F", {"1-2 number", "3-3, duplicates"}, records);
  }
  B_String path() const { return pathOf("F") + u" "; }

  // Another process, made before the test opens anything: it writes to a file as a standard tool
  // would, without waiting, or looks for the lock on record 2.
  std::function<bool(int question)> neighbourOn(const std::string& name) const {
    return [this, name](int question) {
      if (question == kFindsRecord2Locked) {
        return Station(pathOf(name)).find(kGetEqual + kNoWaitLock, B_mkiS(2)) ==
               1000 + kRecordLocked;
      }
      // No busy timeout is set, so a lock in the way gives SQLITE_BUSY at once. The UPDATE leaves
      // the data as they were, yet its COMMIT needs the exclusive lock and fails while another
      // process holds a read lock. sqlite3_close rolls back what is still open, and is needed
      // after a failed open too.
      sqlite3* database = nullptr;
      const bool wrote =
          sqlite3_open_v2(fileNamed(name).c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) ==
              SQLITE_OK &&
          sqlite3_exec(database, "BEGIN IMMEDIATE; UPDATE record SET data = data; COMMIT", nullptr,
                       nullptr, nullptr) == SQLITE_OK;
      sqlite3_close(database);
      return wrote;
    };
  }

  // The connection, with a transaction begun by `sql`, lasts as long as the returned pointer. A
  // caller that drops the result closes it at the end of that statement.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connect(const char* sql) const {
    sqlite3* database = nullptr;
    sqlite3_open(fileNamed("F").c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    return {database, sqlite3_close};
  }

  std::vector<B_String> positions;
};

// The cases run on one open, so their order matters. A read that runs off the start leaves the
// position at -5, and the GetNext after it finds 2. A GetEqual for 8 fails with 1004 but leaves
// the position in the gap, so the next GetNext finds 130.
TEST_F(RecordManager, FindsByNumberAndAmongDuplicates) {
  Station file(path());
  // On key 1 GetEqual finds the first duplicate, 256, and GetLessOrEqual the last, 130. A GetNext
  // on key 0 after a read on key 1 gives 1007, because the position belongs to the key that set
  // it.
  const struct {
    short operation;
    B_String key;
    short keyNumber;
    int found;
  } cases[] = {{kGetNext, {}, 0, 1008},
               {kGetFirst, {}, 0, -5},
               {kGetPrevious, {}, 0, 1009},
               {kGetNext, {}, 0, 2},
               {kGetLast, {}, 0, 256},
               {kGetPrevious, {}, 0, 130},
               {kGetEqual, B_mkiS(7) + u"ignored", 0, 7},
               {kGetEqual, B_mkiS(8), 0, 1004},
               {kGetNext, {}, 0, 130},
               {kGetGreater, B_mkiS(7), 0, 130},
               {kGetGreaterOrEqual, B_mkiS(7), 0, 7},
               {kGetLess, B_mkiS(7), 0, 2},
               {kGetLessOrEqual, B_mkiS(7), 0, 7},
               {kGetGreater, B_mkiS(256), 0, 1009},
               {kGetEqual, u"B", 1, 256},
               {kGetNext, {}, 1, -5},
               {kGetNext, {}, 1, 130},
               {kGetPrevious, {}, 1, -5},
               {kGetNext, {}, 0, 1007},
               {kGetGreater, u"B", 1, 7},
               {kGetLessOrEqual, u"B", 1, 130},
               {kGetLess, u"B", 1, 2},
               {kGetFirst, {}, 2, 1006},
               {99, {}, 0, 1001}};
  for (int i = 0; const auto& c : cases) {
    EXPECT_EQ(file.find(c.operation, c.key, c.keyNumber), c.found) << "case " << i++;
  }
}

TEST_F(RecordManager, KeyAndBufferKeepTheirLengths) {
  Station file(path());
  file.key = u"xxxx";
  file.record = u"???";
  // Three characters are too few for an entry of four. The read reports that, but still delivers
  // what fits, sets the position and fills the key, padded with blanks to its own length.
  EXPECT_EQ(file.run(kGetFirst), kBufferTooShort);
  EXPECT_EQ(file.record, entry(-5, u"B"));
  EXPECT_EQ(file.key, B_mkiS(-5) + u"  ");

  file.record = u"??????";
  // Goes on from the key that the short read left, -5, to record 2. The GetNext after it finds 7,
  // whose length of 8 counts bytes: four characters of two bytes. The rest of the longer buffer
  // stays as it was.
  EXPECT_EQ(file.run(kGetGreater + kKeyOnly), kOk);
  EXPECT_EQ(file.record, u"??????");
  EXPECT_EQ(P_btrvfar(kGetNext, file.block, bufferOf(file.record), file.key, 0).length, 8U);
  EXPECT_EQ(file.record, entry(7, u"Cx??"));
}

TEST_F(RecordManager, APositionLeadsBackToItsRecordOnAnyKey) {
  Station file(path());
  file.find(kGetEqual, B_mkiS(-5));
  ASSERT_EQ(file.run(kGetPosition), kOk);
  EXPECT_EQ(file.record, positions[1]);
  // record still holds the position's image, which kGetDirect takes as input. The key number sets
  // the order for going on: after -5 key 1 gives 130, where key 0 would give 2.
  EXPECT_EQ(file.find(kGetDirect, {}, 1), -5);
  EXPECT_EQ(file.find(kGetNext, {}, 1), 130);
  file.record = B_mklS(99);
  EXPECT_EQ(file.run(kGetDirect), kInvalidPosition);
}

TEST_F(RecordManager, ALongRunMissesNothingAndAPositioningReadSeesOthersWrites) {
  std::vector<B_String> records;
  for (short i = 0; i < 700; ++i) records.push_back(entry(i, u"Ax"));
  given(records);
  Station reader(path());
  ASSERT_EQ(reader.find(kGetFirst, {}, 1), 0);
  for (int i = 1; i < 700; ++i) ASSERT_EQ(reader.find(kGetNext, {}, 1), i);
  EXPECT_EQ(reader.find(kGetNext, {}, 1), 1009);

  // The reader stands on 1 when another open deletes 2. The deleting open goes on from the gap to
  // 3. The reader positions itself anew with kGetEqual, after which a 2 read ahead earlier must
  // not come back.
  reader.find(kGetFirst);
  reader.find(kGetNext);
  Station writer(path());
  writer.find(kGetEqual, B_mkiS(2));
  ASSERT_EQ(writer.run(kDelete), kOk);
  EXPECT_EQ(writer.find(kGetNext), 3);
  reader.find(kGetEqual, B_mkiS(1));
  EXPECT_EQ(reader.find(kGetNext), 3);
}

TEST_F(RecordManager, WritesKeepTheIndexesAndLeaveNoSideFile) {
  Station file(path());
  file.record = entry(7, u"Zx");
  EXPECT_EQ(file.run(kInsert), kDuplicateKey);
  EXPECT_EQ(file.run(kUpdate), kNoCurrentRecord);
  // An insert makes its record the current one, so the update turns 8 into 9 without a read before
  // it. The letter 0 sorts before A, which puts the record first on key 1.
  file.record = entry(8, u"Zx");
  ASSERT_EQ(file.run(kInsert), kOk);
  file.record = entry(9, u"0x");
  ASSERT_EQ(file.run(kUpdate), kOk);
  EXPECT_EQ(file.find(kGetFirst, {}, 1), 9);
  ASSERT_EQ(file.run(kDelete), kOk);
  EXPECT_EQ(file.find(kGetEqual, B_mkiS(9)), 1004);

  // The given records took positions 1 to 5 and the deleted one 6; the refused insert used none,
  // so this one gets 7.
  ASSERT_EQ(file.run(kInsert), kOk);
  file.run(kGetPosition);
  EXPECT_EQ(B_cvl(file.record), 7) << "a position is never used twice";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fileNamed("")), {}), 1);
}

TEST_F(RecordManager, ALockedRecordIsRefusedAndAStaleUpdateToo) {
  Station first(path());
  Station second(path());
  ASSERT_EQ(first.find(kGetEqual + kNoWaitLock, B_mkiS(7)), 7);
  EXPECT_EQ(second.find(kGetEqual + kNoWaitLock, B_mkiS(7)), 1084);
  ASSERT_EQ(second.find(kGetEqual, B_mkiS(7)), 7);
  EXPECT_EQ(second.run(kUpdate), kRecordLocked);

  // This update also ends first's lock, so second is now refused for another reason: the record is
  // no longer as second read it, and its old text would overwrite the change. Reading again clears
  // that.
  first.record = entry(7, u"Cy");
  ASSERT_EQ(first.run(kUpdate), kOk);
  EXPECT_EQ(second.run(kUpdate), kChangedSinceRead);
  EXPECT_EQ(second.find(kGetEqual + kNoWaitLock, B_mkiS(7)), 7);
  EXPECT_EQ(second.record, entry(7, u"Cy"));
  second.run(kClose);
  EXPECT_EQ(first.find(kGetEqual + kNoWaitLock, B_mkiS(7)), 7);
}

TEST_F(RecordManager, AFileThatOthersHoldGivesItsStatus) {
  Station reader(path());
  reader.find(kGetFirst);
  reader.find(kGetNext);
  EXPECT_EQ(Station(path(), kExclusive).openStatus, kIncompatibleMode);
  // BEGIN EXCLUSIVE succeeds although the reader is in the middle of a run, as reads that are not
  // shared leave no SQLite lock behind. The transaction lasts until `writer` is destroyed.
  const auto writer = connect("BEGIN EXCLUSIVE");
  EXPECT_EQ(reader.find(kGetFirst), 1085);
}

TEST_F(RecordManager, OnlyAFileThatIsNotThereCountsAsMissing) {
  std::filesystem::create_directory(fileNamed("DIRECTORY"));
  std::filesystem::create_symlink("LOOP", fileNamed("LOOP"));
  const std::pair<const char*, short> cases[] = {{"NONE", kFileMissing},
                                                 {"F/NONE", kFileMissing},
                                                 {"DIRECTORY", kNotAKeyedFile},
                                                 {"LOOP", kIoError}};
  for (const auto& [name, status] : cases) {
    EXPECT_EQ(Station(pathOf(name)).openStatus, status) << name;
  }
}

TEST_F(RecordManager, ACopiedBlockWorksUntilTheClose) {
  Station file(path());
  B_String copy = file.block;
  EXPECT_EQ(P_btrvfar(kGetFirst + kKeyOnly, copy, {}, file.key, 0).status, kOk);
  file.run(kClose);
  EXPECT_EQ(file.block, B_Space(128));

  // A newer open must not answer to the old copy. The close through the copy must not reach it
  // either, or the last read would fail.
  Station later(path());
  EXPECT_EQ(P_btrvfar(kGetFirst, copy, {}, file.key, 0).status, kNotOpen);
  P_btrvfar(kClose, copy, {}, file.key, 0);
  EXPECT_EQ(later.find(kGetFirst), -5);
}

TEST_F(RecordManager, ARecordThatContradictsItsIndexEndsARunInsteadOfRepeatingIt) {
  // Record 1 now holds the data of -5, while its index entry still stands for 256. A run that took
  // its place from the data read would fall back to -5 there and repeat. The dropped result closes
  // the connection before the Station opens.
  connect(
      "UPDATE record SET data = (SELECT data FROM record WHERE position = 2) WHERE position = 1");
  Station file(path());
  int reads = 0;
  for (short operation = kGetFirst; file.run(operation) == kOk; operation = kGetNext) {
    ASSERT_LT(++reads, 20);
  }
}

int openDescriptorCount() {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// SQLite's unix locks are POSIX record locks, which belong to a process and a file: closing any
// descriptor of the file drops all that the process holds on it. Another open in this process,
// keyed or random, therefore must not simply close its descriptor while the reader holds a lock.
TEST_F(RecordManager, ClosingAnotherOpenOfTheFileTakesNoLockFromThisOne) {
  Neighbour neighbour(neighbourOn("F"));
  const std::pair<const char*, std::function<void()>> otherOpens[] = {
      {"keyed", [&] { EXPECT_EQ(Station(path()).find(kGetEqual + kNoWaitLock, B_mkiS(7)), 7); }},
      {"random", [&] {
         B_String record = B_Space(8);
         B_open(u"RANDOM", 1, pathOf("F"), 8);
         B_getk(1, 1, bufferOf(record));
         B_close(1);
       }}};
  const int descriptorsBefore = openDescriptorCount();
  {
    Station reader(path());
    shareReads(reader.block, true);
    ASSERT_EQ(reader.find(kGetEqual + kNoWaitLock, B_mkiS(2)), 2);
    ASSERT_FALSE(neighbour.ask(kWrites));
    for (const auto& [name, openReadAndClose] : otherOpens) {
      openReadAndClose();
      // The first round may leave a descriptor set aside. The baseline is taken after it, so two
      // more rounds must reuse that descriptor and not add others.
      const int descriptorsWhileReading = openDescriptorCount();
      openReadAndClose();
      openReadAndClose();
      EXPECT_EQ(openDescriptorCount(), descriptorsWhileReading) << name;
      EXPECT_FALSE(neighbour.ask(kWrites)) << name << ": the reader's read lock is gone";
      EXPECT_TRUE(neighbour.ask(kFindsRecord2Locked)) << name;
    }
    EXPECT_EQ(reader.find(kGetEqual + kNoWaitLock, B_mkiS(7)), 7) << "the other's lock stayed";
    shareReads(reader.block, false);
    EXPECT_TRUE(neighbour.ask(kWrites));
  }
  EXPECT_EQ(openDescriptorCount(), descriptorsBefore);
  EXPECT_EQ(Station(path(), kExclusive).openStatus, kOk) << "an open lock stayed";
}

// A forked child shares its parent's open file descriptions. A lock that lies on one is common to
// both, so an unlock in the child would take it from the parent as well.
TEST_F(RecordManager, NothingThatAForkedChildDoesTakesALockFromItsParent) {
  Neighbour neighbour(neighbourOn("F"));
  const struct {
    const char* name;
    void (*work)(Station& locker);
  } children[] = {{"closes one of two opens", [](Station& locker) { locker.run(kClose); }},
                  {"closes all", [](Station&) { platform::closeAllKeyedFiles(); }},
                  {"exits", [](Station&) { std::exit(EXIT_SUCCESS); }}};
  for (const auto& child : children) {
    Station reader(path());
    Station locker(path());
    shareReads(reader.block, true);
    reader.find(kGetFirst);
    ASSERT_EQ(locker.find(kGetEqual + kNoWaitLock, B_mkiS(2)), 2);
    EXPECT_TRUE(ChildProcess([&] {
                  child.work(locker);
                  return true;
                }).succeeded())
        << child.name;
    EXPECT_TRUE(neighbour.ask(kFindsRecord2Locked)) << child.name;
    EXPECT_FALSE(neighbour.ask(kWrites)) << child.name << ": the reader's read lock is gone";
    EXPECT_EQ(locker.find(kGetEqual + kNoWaitLock, B_mkiS(7)), 7) << child.name;
    shareReads(reader.block, false);
  }
}

TEST_F(RecordManager, AChildAndItsParentLockingOneRecordRefuseEachOther) {
  Station reader(path());
  shareReads(reader.block, true);
  reader.find(kGetFirst);
  Station parents(path());
  ASSERT_EQ(parents.find(kGetEqual + kNoWaitLock, B_mkiS(2)), 2);
  Station(path()).find(kGetFirst);  // whose descriptor is set aside
  ChildProcess child([&] {
    // Needs a file description of its own. On the inherited descriptor that was set aside, a lock
    // would be shared with the parent, and neither would refuse the other.
    Station childs(path());
    if (childs.find(kGetEqual + kNoWaitLock, B_mkiS(2)) != 1000 + kRecordLocked ||
        childs.find(kGetEqual + kNoWaitLock, B_mkiS(7)) != 7) {
      return false;
    }
    ChildProcess::standStill();
    return true;
  });
  ASSERT_TRUE(child.standsStill());
  EXPECT_EQ(Station(path()).find(kGetEqual + kNoWaitLock, B_mkiS(7)), 1000 + kRecordLocked);
  shareReads(reader.block, false);
}

// A child made with fork holds a copy of each open file of its parent, and the locks lie on that.
TEST_F(RecordManager, ACloseLetsGoOfItsLocksWhileAForkedChildLives) {
  givenKeyedFile("ALONE", {"1-2 number"}, {entry(1, u"Ax")});
  givenFile("RANDOM", "12345678");
  Neighbour neighbour(neighbourOn("F"));
  {
    Station locker(path());
    ASSERT_EQ(locker.find(kGetEqual + kNoWaitLock, B_mkiS(2)), 2);
    Station alone(pathOf("ALONE"), kExclusive);
    ASSERT_EQ(alone.openStatus, kOk);
    B_open(u"RANDOM |LOCK |READ |WRITE", 1, pathOf("RANDOM"), 8);
    // Forked with three locks in place: on a record, an exclusive open and a random file. The
    // child keeps the descriptions open, so closing the descriptors in the parent does not free
    // them, and each close has to unlock explicitly.
    ChildProcess child([] {
      ChildProcess::standStill();
      return true;
    });
    ASSERT_TRUE(child.standsStill());
    locker.run(kClose);
    alone.run(kClose);
    B_close(1);
    EXPECT_FALSE(neighbour.ask(kFindsRecord2Locked));
    EXPECT_EQ(Station(path()).find(kGetEqual + kNoWaitLock, B_mkiS(2)), 2);
    EXPECT_EQ(Station(pathOf("ALONE"), kExclusive).openStatus, kOk);
    EXPECT_EQ(errorOf([&] { B_open(u"RANDOM", 1, pathOf("RANDOM"), 8); }), 0);
    B_close(1);
  }
}

TEST_F(RecordManager, AProcessMayEndWithFilesOpen) {
  // std::exit destroys no local object, so `keyed` and random file 1 are still open when the
  // process shuts down. The exit status tells whether that went through.
  ChildProcess child([&]() -> bool {
    Station keyed(path());
    B_open(u"RANDOM", 1, pathOf("F"), 8);
    std::exit(keyed.openStatus == kOk ? EXIT_SUCCESS : EXIT_FAILURE);
  });
  EXPECT_TRUE(child.succeeded());
}

// Renames another file over the name that SQLite opens, right before or right behind its open.
std::optional<AtSqliteOpen> renamingAtTheOpen(AtSqliteOpen::When when,
                                              const std::filesystem::path& file,
                                              const std::filesystem::path& other) {
  return std::optional<AtSqliteOpen>(std::in_place, when, file,
                                     [=] { std::filesystem::rename(other, file); });
}

// "BACKUP" is a second name of the file that the reader opens, "NEW" a separate copy. After the
// rename "F" names the copy, while "BACKUP" still leads to the reader's file. That open has to be
// recognised by the file's identity, not its name, or its close would drop the reader's lock.
TEST_F(RecordManager, AConnectionStaysWithTheFileThatItOpenedWhateverItsNameDoesMeanwhile) {
  std::filesystem::create_hard_link(fileNamed("F"), fileNamed("BACKUP"));
  std::filesystem::copy_file(fileNamed("F"), fileNamed("NEW"));
  Neighbour neighbour(neighbourOn("BACKUP"));
  auto renaming = renamingAtTheOpen(AtSqliteOpen::behind, fileNamed("F"), fileNamed("NEW"));
  Station reader(path());
  renaming.reset();
  ASSERT_FALSE(std::filesystem::exists(fileNamed("NEW")));
  shareReads(reader.block, true);
  ASSERT_EQ(reader.find(kGetFirst), -5);
  ASSERT_FALSE(neighbour.ask(kWrites));
  EXPECT_EQ(Station(pathOf("BACKUP")).find(kGetFirst), -5);
  EXPECT_FALSE(neighbour.ask(kWrites)) << "the reader's read lock is gone";
  shareReads(reader.block, false);
}

TEST_F(RecordManager, AnOpenWhoseNameIsRenamedOverLocksTheFileThatItReads) {
  std::filesystem::copy_file(fileNamed("F"), fileNamed("NEW"));
  Neighbour neighbour(neighbourOn("F"));
  // The open's own lock is taken before SQLite opens.
  auto renaming = renamingAtTheOpen(AtSqliteOpen::before, fileNamed("F"), fileNamed("NEW"));
  Station station(path());
  renaming.reset();
  ASSERT_EQ(station.openStatus, kOk);
  ASSERT_FALSE(std::filesystem::exists(fileNamed("NEW")));
  // The open has to notice that SQLite got another file than the one locked first, and lock that
  // one. The neighbour opens what "F" now names, so it sees the lock on 2 only if it lies on the
  // file being read.
  EXPECT_EQ(station.find(kGetEqual + kNoWaitLock, B_mkiS(2)), 2);
  EXPECT_TRUE(neighbour.ask(kFindsRecord2Locked)) << "the lock lies on the file renamed away";
}

TEST_F(RecordManager, ADescriptorSetAsideAllowsNoMoreThanAFreshOpen) {
  Station reader(path());
  shareReads(reader.block, true);
  reader.find(kGetFirst);
  B_open(u"RANDOM", 1, pathOf("F"), 8);
  B_close(1);
  namespace fs = std::filesystem;
  fs::permissions(fileNamed("F"), fs::perms::owner_write | fs::perms::group_write,
                  fs::perm_options::remove);
  // The owner of the files may write whatever their mode; the test then writes as another user.
  fs::permissions(fileNamed("F").parent_path().parent_path(),
                  fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
  struct AnotherUserIfRoot {
    // setfsuid changes the user ID for file access alone and returns the one before, which the
    // destructor sets again. Without root nothing changes: the missing write bits already bar the
    // owner.
    const uid_t previous = ::geteuid() == 0 ? ::setfsuid(65534) : ::geteuid();
    ~AnotherUserIfRoot() { ::setfsuid(previous); }
  };
  const RuntimeError error = [&] {
    const AnotherUserIfRoot user;
    return errorOf([&] {
      B_open(u"RANDOM", 1, pathOf("F"), 8);
      B_putk(1, 100000, bufferOf(B_String(u"written!")));
    });
  }();
  B_close(1);
  EXPECT_EQ(error, kPermissionDenied);
  shareReads(reader.block, false);
}

// Through the block whose reads are shared, or through another open of the file in the process.
TEST_F(RecordManager, AWriteAmongSharedReadsGoesThroughAndTheReadsShareALockAgain) {
  Neighbour neighbour(neighbourOn("F"));
  Station file(path());
  Station other(path());
  for (Station* writer : {&file, &other}) {
    const char* name = writer == &file ? "the same open" : "another open";
    shareReads(file.block, true);
    ASSERT_EQ(file.find(kGetFirst), -5);
    writer->record = entry(8, u"Zx");
    EXPECT_EQ(writer->run(kInsert), kOk) << name;
    writer->record = entry(8, u"Zy");
    EXPECT_EQ(writer->run(kUpdate), kOk) << name;
    EXPECT_EQ(file.find(kGetEqual, u"Z", 1), 8) << name;
    EXPECT_EQ(writer->run(kDelete), kOk) << name;
    EXPECT_EQ(file.find(kGetEqual, B_mkiS(8)), 1000 + kKeyNotFound) << name;
    EXPECT_FALSE(neighbour.ask(kWrites)) << name;
    shareReads(file.block, false);
    EXPECT_TRUE(neighbour.ask(kWrites)) << name;
  }
}

TEST_F(RecordManager, SharedReadsLockTheFileWhateverVfsTheProcessMakesTheDefault) {
  Neighbour neighbour(neighbourOn("F"));
  // "unix-none" takes no file locks. An open that followed the process's default would read
  // without a lock that other processes can see, so the library cannot rely on the default.
  struct UnlockedDefault {
    UnlockedDefault() { sqlite3_vfs_register(sqlite3_vfs_find("unix-none"), 1); }
    ~UnlockedDefault() { sqlite3_vfs_register(sqlite3_vfs_find("unix"), 1); }
  } unlocked;
  ASSERT_STREQ(sqlite3_vfs_find(nullptr)->zName, "unix-none");
  Station reader(path());
  shareReads(reader.block, true);
  ASSERT_EQ(reader.find(kGetFirst), -5);
  EXPECT_FALSE(neighbour.ask(kWrites));
  shareReads(reader.block, false);
}

// The writer doubles record 256, which then no longer fits the reader's buffer.
TEST_F(RecordManager, SharedReadsLetAWriterThatWaitsInAfterAMoment) {
  std::array<int, 2> holding{-1, -1};
  // The child writes one byte once it has read and holds the shared lock. The parent's read blocks
  // until then, so its UPDATE comes after the lock.
  ASSERT_EQ(::pipe2(holding.data(), O_CLOEXEC), 0);
  ChildProcess reader([&] {
    Station file(path());
    shareReads(file.block, true);
    const char ready = 1;
    if (file.find(kGetEqual, B_mkiS(256)) != 256 || ::write(holding[1], &ready, 1) != 1) {
      return false;
    }
    using Clock = std::chrono::steady_clock;
    // Reads without a pause, so the writer gets in only if the shared lock is let go between
    // reads. Eight characters do not fit the buffer of four, so kBufferTooShort means that the
    // write has arrived. The 10 seconds outlast the writer's timeout of 5.
    for (const auto giveUp = Clock::now() + std::chrono::seconds(10); Clock::now() < giveUp;) {
      if (file.find(kGetEqual, B_mkiS(256)) == 1000 + kBufferTooShort) return true;
    }
    return false;
  });
  char ready = 0;
  ASSERT_EQ(::read(holding[0], &ready, 1), 1);
  const auto writer = connect("SELECT 1");
  sqlite3_busy_timeout(writer.get(), 5000);
  EXPECT_EQ(sqlite3_exec(writer.get(), "UPDATE record SET data = data || data WHERE position = 1",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_TRUE(reader.succeeded());
  for (const int end : holding) ::close(end);
}

// Writes record 6 anew through an open of its own, with `letter` for its key 1.
bool rewritesRecord6(const B_String& path, int letter) {
  Station writer(path);
  writer.find(kGetEqual, B_mkiS(6));
  writer.record = entry(6, B_Chr(letter) + u"x");
  return writer.run(kUpdate) == kOk;
}

// The reader has read ahead past record 6 when it changes. Beside shared reads, the write of
// another process waits until a read has ended the shared lock's moment.
TEST_F(RecordManager, ARunOfGetNextAnswersAsTheFileStandsAfterAWriteOfAnotherOpenOrProcess) {
  std::vector<B_String> records;
  for (short i = 1; i <= 40; ++i) records.push_back(entry(i, u"Ax"));
  given(records);
  Neighbour neighbour([this](int letter) { return rewritesRecord6(path(), letter); });
  const struct {
    const char* name;
    bool shared;
    bool inAnotherProcess;
  } cases[] = {{"another open", false, false},
               {"another process", false, true},
               {"another open, shared reads", true, false},
               {"another process, shared reads", true, true}};
  int letter = 'A';
  for (const auto& c : cases) {
    Station reader(path());
    shareReads(reader.block, c.shared);
    ASSERT_EQ(reader.find(kGetFirst), 1);
    ASSERT_EQ(reader.find(kGetNext), 2);
    ASSERT_EQ(reader.find(kGetNext), 3);
    std::this_thread::sleep_for(kSharedReadsMoment + std::chrono::milliseconds(5));
    ASSERT_EQ(reader.find(kGetNext), 4);
    ++letter;
    EXPECT_TRUE(c.inAnotherProcess ? neighbour.ask(letter) : rewritesRecord6(path(), letter))
        << c.name;
    EXPECT_EQ(reader.find(kGetNext), 5) << c.name;
    EXPECT_EQ(reader.find(kGetNext), 6) << c.name;
    // The number is 6 before and after the write; the letter tells whether the record was read
    // again.
    EXPECT_EQ(reader.record, entry(6, B_Chr(letter) + u"x")) << c.name;
    shareReads(reader.block, false);
  }
}

// The child goes on with the run that its parent began, on the open that it inherited.
TEST_F(RecordManager, AForkedChildAndItsParentGoingOnWithARunSeeWhatTheChildWrote) {
  std::vector<B_String> records;
  for (short i = 1; i <= 40; ++i) records.push_back(entry(i, u"Ax"));
  given(records);
  Station reader(path());
  reader.find(kGetFirst);
  reader.find(kGetNext);
  ASSERT_EQ(reader.find(kGetNext), 3);
  // Runs once in the child and once in the parent, each time from record 3: the child's reads move
  // its own copy of the position, not the parent's. Both must drop what was read ahead, as the
  // letter B was written after the fork.
  const auto goesOnToRecord6 = [&] {
    return reader.find(kGetNext) == 4 && reader.find(kGetNext) == 5 && reader.find(kGetNext) == 6 &&
           reader.record == entry(6, u"Bx");
  };
  EXPECT_TRUE(
      ChildProcess([&] { return rewritesRecord6(path(), 'B') && goesOnToRecord6(); }).succeeded());
  EXPECT_TRUE(goesOnToRecord6());
}

// A reader that pauses between the reads of a run, beside a writer that waits as another program
// would, through SQLite's own busy timeout.
TEST_F(RecordManager, AWriterWaitsOnlyAMomentBesideSharedReadsThatPause) {
  std::vector<B_String> records;
  for (short i = 1; i <= 300; ++i) records.push_back(entry(i, u"Ax"));
  given(records);
  using Clock = std::chrono::steady_clock;
  using std::chrono::milliseconds;
  constexpr milliseconds kPause(50);
  constexpr std::chrono::seconds kReading(2);
  ChildProcess reader([&] {
    Station file(path());
    shareReads(file.block, true);
    bool found = file.find(kGetFirst) == 1;
    for (const auto end = Clock::now() + kReading; Clock::now() < end;) {
      std::this_thread::sleep_for(kPause);
      // Two seconds with pauses of 50 ms allow some 40 reads, so the run stays within the 300
      // records; 1000 or more is a status.
      found &= file.find(kGetNext) < 1000;
    }
    return found;
  });
  const auto writer = connect("SELECT 1");
  sqlite3_busy_timeout(writer.get(), 5000);
  Clock::duration longestWait{};
  int failures = 0;
  for (const auto end = Clock::now() + kReading - kPause; Clock::now() < end;) {
    const auto start = Clock::now();
    if (sqlite3_exec(writer.get(),
                     "BEGIN IMMEDIATE; UPDATE record SET data = data WHERE position = 7; COMMIT",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
      ++failures;
      // A COMMIT that fails leaves the transaction open, and the next BEGIN would fail for that
      // reason alone.
      sqlite3_exec(writer.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    longestWait = std::max(longestWait, Clock::now() - start);
    std::this_thread::sleep_for(milliseconds(5));
  }
  EXPECT_EQ(failures, 0);
  // The shared lock's moment, a pause and a read, and the longest sleep of SQLite's busy timeout
  // between two tries, with slack for a busy machine.
  const auto promised = kSharedReadsMoment + kPause + milliseconds(100);
  EXPECT_LT(longestWait, promised + milliseconds(400));
  EXPECT_TRUE(reader.succeeded());
}

TEST_F(RecordManager, ARunOnAFileThatAnotherProgramCutsShortGivesAStatus) {
  Station reader(path());
  ASSERT_EQ(reader.find(kGetFirst), -5);
  ASSERT_EQ(reader.find(kGetNext), 2);
  // The file loses its contents in the middle of a run. The second read shows that the failure
  // leaves no stale record to be handed out.
  std::filesystem::resize_file(fileNamed("F"), 0);
  EXPECT_GT(reader.find(kGetNext), 1000);
  EXPECT_GT(reader.find(kGetNext), 1000);
}

}  // namespace
}  // namespace z6hi
