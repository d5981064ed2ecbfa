/*
 * Checks the user file: keys, reading and deleting records, the flag that says a user is in the
 * program, and the checks at login and for administrators. The tests set up the file with
 * givenUsers, call one function and compare the whole file with the expected records, so a change
 * to a wrong record is noticed too. Station plays a second program that has the file open, which
 * the tests of locks and of concurrent updates need.
 */
#include "Z6Hi/system/HIUSER02.h"
#include "platform/records/record_manager.h"
#include "platform/services/administrators.h"
#include "tests/support/processes.h"
#include "tests/system/UserFileTest.h"

namespace z6hi {
namespace {

// The lock is added to the operation. Without waiting, a record held elsewhere gives a status at
// once instead of blocking the test.
constexpr short kLockingRead = btr::kGetEqual + btr::kNoWaitLock;

// The user file as a host holds it open.
struct Station {
  Station() { init(btr::kOpen); }
  // Closing also lets go of locks still held, so a Station's scope bounds them.
  ~Station() { init(btr::kClose); }

  // The operation is a copy, because the called function can write to it.
  void init(short operation) { P_profilininit(operation, status, block, records(1)); }
  short run(short operation, const B_String& userCode = {}) {
    B_String key;
    P_hiuser02_userkey(key, userCode);
    // An empty code would give the key of the current user, so the key is stored just when a code
    // was passed; otherwise the record keeps its own, as an insert needs.
    if (!userCode.empty()) records(1).key = key;
    P_profilintbearbeiten(operation, status, block, records(1));
    return status;
  }

  B_String block;
  short status = 0;
  B_Array<benutzerges> records{1, 1};
};

class Users : public UserFileTest {
 protected:
  static std::vector<B_String> storedUsers() {
    Station station;
    std::vector<B_String> images;
    for (station.run(btr::kGetFirst); station.status == 0; station.run(btr::kGetNext)) {
      images.push_back(textOf(bufferOf(station.records(1))));
    }
    // Any status ends the loop, so this tells the end of the file from a failed read that would
    // cut the list short.
    EXPECT_EQ(station.status, btr::kEndOfFile);
    return images;
  }

  static short clearFlag(const B_String& userCode) {
    // A start value that no outcome uses, so a status left unset is noticed.
    short status = 77;
    P_hiuser02_benutzereintragloeschen(userCode, status);
    return status;
  }

  static short checkLogin(short mode = 0) {
    short result = 77;
    P_hiuser02_usernochimprogramm(result, mode, u"anmeldung");
    return result;
  }

  // In the order of their keys.
  std::vector<User> users = {
      {u"ADLER", u"Anna Adler", u"1", u"BUERO1", u"horst", u"JNJ", 7},
      {fromUtf8("BÖHM"), fromUtf8("Jörg Böhm"), u"2", u"WERK-2", fromUtf8("Tür 9"), u" X Y", -3},
      {u"KRAUSE", u"Karin Krause", u"0"},
      {u"MEIER", u"Max Meier"},
      {u"ZORN", u"Zoe Zorn", u" "}};
};

TEST_F(Users, TheKeyHoldsTheImagesOfSixCharacters) {
  // A blank code stands for the current user, here MEIER, and a longer one is cut to six
  // characters.
  const std::pair<B_String, B_String> cases[] = {
      {u"AB", u"AB"}, {u"  ", u"MEIER"}, {u"SCHNEIDER", u"SCHNEI"}, {users[1].code, users[1].code}};
  for (const auto& [given, meant] : cases) {
    B_String key = u"before";
    P_hiuser02_userkey(key, given);
    EXPECT_EQ(key, User{meant}.image().leftB(12));
  }
}

TEST_F(Users, TheHostMayRunAnyOperation) {
  givenUsers(users);
  Station station;
  station.init(btr::kClose);
  short operation = -99;
  // The file was closed just before, so the reads below work only if this call has opened it. An
  // unknown operation comes back as 0.
  P_profilininit(operation, station.status, station.block, {});
  EXPECT_EQ(operation, 0);

  EXPECT_EQ(station.run(btr::kGetEqual, u"NEU"), btr::kKeyNotFound);
  EXPECT_EQ(station.run(btr::kGetEqual, u"ADLER"), 0);
  EXPECT_EQ(station.run(btr::kDelete), 0);
  // The expected list follows the file: the first record goes, and the new code sorts last.
  users.erase(users.begin());
  users.push_back({u"ZZ"});
  fillWithText(bufferOf(station.records(1)), users.back().image());
  EXPECT_EQ(station.run(btr::kInsert), 0);
  EXPECT_EQ(storedUsers(), imagesOf(users));
}

TEST_F(Users, InfoGivesTheFieldsOrSaysWhyNot) {
  B_Array<B_String> texts(1, 5);
  const auto info = [&](const B_String& userCode) {
    short status = 77;
    P_hiuser02_userinfoholen(userCode, texts, status);
    return status;
  };
  EXPECT_EQ(info(u"MEIER"), 112);
  givenUsers(users);
  EXPECT_EQ(info(users[1].code), 0);
  // Lower case finds nobody, and the failed call leaves the texts of the user before, which are
  // checked next.
  EXPECT_EQ(info(u"meier"), 104);
  EXPECT_THAT(
      texts, ElementsAre(fromUtf8("Tür 9   "), users[1].name.padded(20), u"2", u" X Y", u"WERK-2"));

  // One place too few for the five texts, which is shown as error 9 and returned as well.
  texts.redim(1, 4);
  press("enter");
  EXPECT_EQ(info({}), 9);
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{9, 403082050}));
}

TEST_F(Users, TheOthersInTheProgramAreListed) {
  short count = 77;
  short error = 77;
  B_Array<B_String> lines;
  const auto list = [&] {
    P_hiuser02_gebeuserimprogramm(count, error, lines);
    return std::pair<int, int>(count, error);
  };
  EXPECT_EQ(list(), std::pair(0, 112));
  // Place 0 stays empty and entries start at 1; without any entry there is still an empty place 1.
  EXPECT_THAT(lines, ElementsAre(u"", u""));

  givenUsers(users);
  // The current user is left out, whatever the case and the trailing blank. A flag of 0 or a blank
  // one counts as not in the program, so two of the five remain.
  area(Area::userCode) = u"Meier ";
  const B_String adler = u"ADLER   Anna Adler          ";
  EXPECT_EQ(list(), std::pair(2, 0));
  EXPECT_THAT(lines, ElementsAre(u"", adler, fromUtf8("BÖHM    Jörg Böhm           ")));

  // Reading breaks off at the third call, and the entry found until then is still returned. A file
  // status is returned silently, while a runtime error is also shown.
  planFault({.nth = 3});
  EXPECT_EQ(list(), std::pair(1, 102));
  EXPECT_THAT(lines, ElementsAre(u"", adler));

  planFault({.nth = 3, .error = 57});
  press("enter");
  EXPECT_EQ(list(), std::pair(1, 57));
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{57, 403082090}));
}

TEST_F(Users, ClearingChangesOneFlagOrNothing) {
  EXPECT_EQ(clearFlag(u"ADLER"), -1);
  givenUsers(users);
  EXPECT_EQ(clearFlag(u"NIEMAND"), -1);
  // Each of the first three file calls fails once with a status, which gives -1, and once with a
  // runtime error, which leaves the function. None of the six attempts may change the file.
  for (const int call : {1, 2, 3}) {
    planFault({.nth = call});
    EXPECT_EQ(clearFlag(u"ADLER"), -1);
    planFault({.nth = call, .error = 57});
    expectEscaping(57, call == 1 ? 403082080 : 403082090, [] { clearFlag(u"ADLER"); });
  }
  EXPECT_EQ(storedUsers(), imagesOf(users));

  EXPECT_EQ(clearFlag(users[1].code), 0);
  // An empty code clears the current user, who is users[3].
  EXPECT_EQ(clearFlag({}), 0);
  users[1].inProgram = users[3].inProgram = u"0";
  EXPECT_EQ(storedUsers(), imagesOf(users));
}

// Waiting could never succeed here: the lock is let go only after the call has returned.
TEST_F(Users, ALockedRecordIsRefusedAndNoOtherOverwritten) {
  givenUsers(users);
  Station holder;
  Station caller;
  ASSERT_EQ(holder.run(kLockingRead, u"ADLER"), 0);
  // The caller's buffer now holds another user with a changed name. Going on after the refused
  // read would delete or overwrite that record.
  ASSERT_EQ(caller.run(btr::kGetEqual, u"MEIER"), 0);
  caller.records(1).name = u"unread";

  short status = 77;
  P_hiuser02_benutzerloeschen(caller.block, u"ADLER", caller.records, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(clearFlag(u"ADLER"), -1);
  planFault({.status = btr::kRecordLocked});
  P_hiuser02_benutzerloeschen(caller.block, u"NEU", caller.records, status);
  EXPECT_EQ(storedUsers(), imagesOf(users));

  // Closing releases the lock, and the same deletion now succeeds.
  holder.init(btr::kClose);
  P_hiuser02_benutzerloeschen(caller.block, u"ADLER", caller.records, status);
  EXPECT_EQ(status, 0);
}

TEST_F(Users, TwoProcessesLoseNoUpdate) {
  constexpr int kCount = 20;
  users = {{u"ALLE"}};
  for (int i = 1; i <= kCount; ++i) users.push_back({numbered(u"U", i), numbered(u"Name ", i)});
  givenUsers(users);

  // The limit turns an endless refusal into a failed test instead of a hanging one.
  const auto eventually = [](const std::function<bool()>& attempt) {
    for (int tries = 0; tries < 100'000; ++tries) {
      if (attempt()) return true;
    }
    return false;
  };
  const auto countUp = [] {
    Station station;
    // The lock spans reading and writing, so no other process can count in between. After a
    // refusal the next attempt reads again and does not add to an old number.
    if (station.run(kLockingRead, u"ALLE") != 0) return false;
    ++station.records(1).number;
    return station.run(btr::kUpdate) == 0;
  };
  // Each clears its own users, and keeps clearing the one in whose record both are counting.
  const auto work = [&](int first) {
    bool done = true;
    // users[0] is the shared record, so index i is user i. One process takes 1, 3, ..., 19 and the
    // other 2, 4, ..., 20, ten each.
    for (int i = first; done && i <= kCount; i += 2) {
      done = eventually([&] { return clearFlag(users[i].code) == 0; }) && eventually(countUp) &&
             eventually([] { return clearFlag(u"ALLE") == 0; });
    }
    return done;
  };
  ChildProcess odd([&] { return work(1); });
  ChildProcess even([&] { return work(2); });
  EXPECT_TRUE(odd.succeeded());
  EXPECT_TRUE(even.succeeded());

  for (User& user : users) user.inProgram = u"0";
  users[0].number = kCount;
  EXPECT_EQ(storedUsers(), imagesOf(users));
}

TEST_F(Users, AKillAtAnyMomentLeavesTheRecordOldOrNew) {
  givenUsers(users);
  const std::string file = contentOf(fileNamed("PROFIL0.INT"));
  const std::vector<B_String> before = imagesOf(users);
  users[0].inProgram = u"0";
  const std::vector<B_String> after = imagesOf(users);

  int rolledBack = 0;
  // The kill comes one moment later in each round, until a run ends before its kill. That last
  // round has to show the new record.
  for (int moment = 1, killed = true; killed; ++moment) {
    givenFile("PROFIL0.INT", file);
    killed = runKilledAt(moment, [] { clearFlag(u"ADLER"); });
    // Taken before storedUsers opens the file, because opening may undo a half-finished write. A
    // file that had changed but then shows the old records is such a case.
    const bool wasWritten = contentOf(fileNamed("PROFIL0.INT")) != file;
    const std::vector<B_String> found = storedUsers();
    ASSERT_TRUE(found == after || (killed && found == before)) << "killed at moment " << moment;
    if (wasWritten && found == before) ++rolledBack;

    // A killed run must leave neither a lock that stops the next change nor a second file in the
    // folder.
    ASSERT_EQ(clearFlag(u"MEIER"), 0) << "killed at moment " << moment;
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(fileNamed("")), {}), 1);
  }
  EXPECT_GT(rolledBack, 0) << "no kill fell into the write";
}

TEST_F(Users, TheLoginCheckAlertsUnlessTheUserIsInAtThisStation) {
  givenUsers(users);
  givenProgram("anmeldung");
  EXPECT_EQ(checkLogin(1), 0);

  // A station in lower case does not match, a cleared flag counts as not logged in, and an unknown
  // user gives the file status plus 100.
  const std::tuple<B_String, B_String, short> cases[] = {
      {u"MEIER", u"av-01", -1}, {u"KRAUSE", u"AV-01", -1}, {u"NIEMAND", u"AV-01", 104}};
  for (const auto& [user, station, result] : cases) {
    area(Area::userCode) = user;
    area(Area::station) = station;
    press("enter");
    EXPECT_EQ(checkLogin(), result);
    EXPECT_THAT(lastScreen(), HasSubstr("Ihr Eintrag wurde gelöscht"));
  }
  // In mode 0 the alert starts nothing; in mode 1 the login program follows it.
  EXPECT_EQ(programsRun(), "");
  press("enter");
  EXPECT_EQ(checkLogin(1), 104);
  EXPECT_EQ(programsRun(), "anmeldung");

  // The unknown user is still set, so the 0 comes from this value alone, which switches the check
  // off.
  context().GetBereichI()(2) = -2;
  EXPECT_EQ(checkLogin(1), 0);
}

TEST_F(Users, AnErrorInTheLoginAlertEndsTheCall) {
  // The fault outlasts any repeat, and no key is queued, so the call has to end by itself and
  // return the error.
  planFault({.among = Call::text, .times = 1000, .error = 53});
  EXPECT_EQ(checkLogin(1), 53);
}

TEST_F(Users, TheAdministratorCheckSaysWhatIsWrong) {
  const auto check = [](short show) {
    std::pair<short, short> flags{77, 77};
    P_hiuser02_userimprogramm(flags.first, flags.second, show);
    return std::pair<int, int>(flags);
  };
  platform::setAdministrators({u"ADLER"});
  // The first flag says that the user is no administrator, the second that the question itself
  // failed. With 0 nothing is shown, so no key is needed.
  EXPECT_EQ(check(0), std::pair(1, 0));
  press("enter");
  EXPECT_EQ(check(1), std::pair(1, 0));
  EXPECT_THAT(lastScreen(), HasSubstr("Administratoren vorbehalten"));

  // Case and trailing blanks do not matter for an administrator's code.
  area(Area::userCode) = u"Adler ";
  EXPECT_EQ(check(1), std::pair(0, 0));
  planFault({.among = Call::service});
  press("enter");
  // When the rights cannot be determined, the user counts as no administrator.
  EXPECT_EQ(check(1), std::pair(1, 1));
  EXPECT_THAT(lastScreen(), HasSubstr("(1) Die Benutzerrechte"));
}

}  // namespace
}  // namespace z6hi
