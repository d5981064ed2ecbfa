/*
 * Checks the timber form file at three levels: opening it and moving single records, choosing a
 * form from the list, and testing whether a code exists. Each test lays down a file of 50-byte
 * records and runs the library calls on it, with planned faults, killed runs or a second process
 * where failures matter. The list and the check must agree on where the forms end, so several
 * tests put both to the same file. The file must be closed between steps, which the Opened guard
 * does by scope.
 */
#include <set>

#include "Z6Hi/construction/HIKNTFOR.h"
#include "platform/runtime/random_files.h"
#include "tests/support/LibraryTest.h"
#include "tests/support/processes.h"

namespace z6hi {
namespace {

constexpr char kFile[] = "KANTFORM.STD";
// Preset in output arguments, so that a test can tell "not written" from a written 0 or -1.
constexpr std::int32_t kUntouched = 999;
constexpr short kAlertColumn = 35;

// Holds the file open for as long as the object lives. Status -1 means open; 0 or 70 means the
// open failed and there is nothing to close. It cannot be copied, since two owners would close the
// same file number twice.
struct Opened {
  explicit Opened(short mode) { P_hikntfor_oeffnen(mode, status, fileNo, error, count); }
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;
  ~Opened() {
    if (status == -1) B_close(fileNo);
  }

  short status = kUntouched;
  short fileNo = 0;
  std::int32_t error = kUntouched;
  short count = kUntouched;
};

class TimberForms : public LibraryTest {
 protected:
  static B_String form(const B_String& code, const B_String& text = {}) {
    return makeRecord(50, {{1, code}, {4, text}});
  }

  // 001, 002, ...
  static std::vector<B_String> forms(int count) {
    std::vector<B_String> records;
    for (int i = 1; i <= count; ++i) records.push_back(form(numbered(u"", i, 3)));
    return records;
  }

  // Mode 0 reads record `number` into record(1) and mode 1 writes record(1) there. The error is
  // written only on failure, so kUntouched stands for success.
  std::int32_t transfer(short mode, const Opened& file, short number) {
    std::int32_t error = kUntouched;
    P_hikntfor_zugriff(mode, file.fileNo, record, number, error);
    return error;
  }

  // Gives -1 for a missing form and 0 for one that was found, but also 0 when the file cannot be
  // opened.
  static short check(const B_String& code, short noticeMode = 0) {
    short missing = kUntouched;
    P_hikntfor_pruefekantelform(code, missing, noticeMode, 3, kAlertColumn);
    return missing;
  }

  void choose() { P_hikntfor(10, 3, key, result); }

  B_Array<tkantformtype> record{1, 1};
  B_String key = u"before";
  B_Array<B_String> result = B_Array<B_String>::from(1, {u"one", u"two"});
};

TEST_F(TimberForms, AnOpenWritesEitherTheCountOrTheError) {
  const auto outcome = [](short mode) {
    const Opened file(mode);
    return std::vector<int>{file.status, file.error, file.count};
  };
  EXPECT_THAT(outcome(1), ElementsAre(0, 53, kUntouched));
  givenRecordFile(kFile, forms(3));
  for (short mode = 0; mode <= 2; ++mode) {
    EXPECT_THAT(outcome(mode), ElementsAre(-1, kUntouched, 12));
  }
  EXPECT_THAT(outcome(3), ElementsAre(0, 52, kUntouched));
  // The open itself needs more than one file call; when its second one fails, the status must be 0
  // again and the count stay unwritten.
  planFault({.nth = 2});
  EXPECT_THAT(outcome(0), ElementsAre(0, 57, kUntouched));
}

TEST_F(TimberForms, AWriteChangesExactlyItsRecord) {
  auto records = forms(3);
  givenRecordFile(kFile, records);
  // The fields fill the record exactly: code in 1 to 3, text in 4 to 43 and spare in 44 to 50.
  records[1] = makeRecord(50, {{1, u"NEU"}, {4, fromUtf8("Dämmkern")}, {44, u"1234567"}});
  givenRecordFile("EXPECTED", records);

  const Opened file(2);
  fillWithText(bufferOf(record(1)), records[1]);
  EXPECT_EQ(transfer(1, file, 2), kUntouched);
  // Mode 2 does nothing: record 1 of the file keeps its content, and record(1) in memory still
  // holds the form written before.
  EXPECT_EQ(transfer(2, file, 1), kUntouched);
  EXPECT_EQ(contentOf(fileNamed(kFile)), contentOf(fileNamed("EXPECTED")));
  EXPECT_EQ(record(1).spare.str(), u"1234567");
  EXPECT_EQ(transfer(0, file, 3), kUntouched);
  EXPECT_EQ(textOf(bufferOf(record(1))), records[2]);
}

TEST_F(TimberForms, AFailedWriteSetsTheErrorAndChangesNothing) {
  givenRecordFile(kFile, forms(2));
  const std::string before = contentOf(fileNamed(kFile));
  // The temporary stays open until the statement ends, so the write meets an open file, but one
  // opened in mode 1, which refuses writes with 75.
  EXPECT_EQ(transfer(1, Opened(1), 1), 75);
  const Opened file(0);
  EXPECT_EQ(transfer(1, file, 0), 63);
  // Record 3 would extend a file of two, and the failed attempt must not leave it longer.
  planFault({.error = kDiskFull});
  EXPECT_EQ(transfer(1, file, 3), 61);
  EXPECT_EQ(contentOf(fileNamed(kFile)), before);
}

TEST_F(TimberForms, AKillAtAnyMomentLeavesTheRecordOldOrNew) {
  // Record 41 lies across the end of the first page of 4096 bytes.
  const struct {
    int forms;
    short written;
  } cases[] = {{50, 2}, {50, 41}, {3, 4}, {40, 41}};
  const B_String newForm = B_Repeat(50, 'N');
  fillWithText(bufferOf(record(1)), newForm);

  for (const auto& write : cases) {
    SCOPED_TRACE(testing::Message() << "record " << write.written << " of " << write.forms);
    auto records = forms(write.forms);
    givenRecordFile(kFile, records);
    const std::string before = contentOf(fileNamed(kFile));
    // Makes room when the write appends: 3 forms with record 4 written become 4, while 50 forms
    // with record 2 written stay 50.
    records.resize(std::max<int>(write.forms, write.written));
    records[write.written - 1] = newForm;
    givenRecordFile(kFile, records);
    const std::string after = contentOf(fileNamed(kFile));

    std::set<std::string> leftByKills;
    // Each round restores the old file and kills the writer one moment later. The loop ends with
    // the first run that finishes unharmed, and that one must leave the new content.
    for (int moment = 1, killed = true; killed; ++moment) {
      givenFile(kFile, before);
      killed = runKilledAt(moment, [&] { transfer(1, Opened(2), write.written); });
      const std::string found = contentOf(fileNamed(kFile));
      ASSERT_TRUE(found == after || (killed && found == before)) << "killed at moment " << moment;
      // A killed writer must not leave the file locked or unfit to open.
      ASSERT_EQ(Opened(2).status, -1) << "killed at moment " << moment;
      if (killed) leftByKills.insert(found);
    }
    // Both contents must turn up among the killed runs; otherwise no kill came before the change,
    // or none after it, and the loop proved too little.
    EXPECT_EQ(leftByKills.size(), 2) << "the kills fell on one side of the write only";
  }
}

TEST_F(TimberForms, AFileThatAnotherProcessHoldsIsError70) {
  givenRecordFile(kFile, forms(1));
  {
    // The child keeps the file open until this block ends. If its own open fails it returns
    // instead of standing still, and the assertion below stops the test.
    ChildProcess otherUser([] {
      const Opened file(2);
      if (file.status == -1) ChildProcess::standStill();
      return false;
    });
    ASSERT_TRUE(otherUser.standsStill());
    for (short mode = 0; mode <= 2; ++mode) {
      const Opened file(mode);
      EXPECT_EQ(file.status, 70);
      EXPECT_EQ(file.error, 70);
    }
    press("enter enter");
    choose();
    EXPECT_EQ(check(u"XYZ", 1), 0);
    EXPECT_THAT(errorsShown(), ElementsAre(ShownError{70, 90051010, 10000, 258},
                                           ShownError{70, 90051040, 0, 707}));
    EXPECT_THAT(screens(), testing::Each(HasSubstr("Keine Knöpfe")));
  }
  EXPECT_EQ(Opened(2).status, -1);
}

TEST_F(TimberForms, AnyOtherFailedOpenIsAnAlert) {
  press("enter enter");
  choose();
  EXPECT_EQ(check(u"XYZ", 1), 0);
  EXPECT_THAT(screens(), testing::Each(HasSubstr("nicht öffnen, Fehler: 53")));
  EXPECT_THAT(result, ElementsAre(u"one", u"two"));
  EXPECT_EQ(key, u"before");
}

TEST_F(TimberForms, TheListKeepsItsCursorRowWhenItPages) {
  auto records = forms(16);
  records.push_back(form(u"Z", fromUtf8("für Flügel")));
  givenRecordFile(kFile, records);
  // Record 17 is row 2 of page two, so the cursor goes back and forth between 002 and Z. The first
  // pgup and the last pgdn have no page to go to and beep.
  press("down pgup pgdn pgup pgdn pgdn f10");
  choose();
  EXPECT_THAT(highlights(), ElementsAre("001", "002", "002", "Z für Flügel", "002", "Z für Flügel",
                                        "Z für Flügel"));
  EXPECT_EQ(beeps(), 2);
  EXPECT_THAT(result, ElementsAre(u"Z  ", fromUtf8("für Flügel").padded(40)));

  press("alt+f4");
  choose();
  EXPECT_THAT(result, ElementsAre(u"", u""));
  EXPECT_EQ(key, u"AF4");
  EXPECT_TRUE(hasListAt(10, 3));
}

TEST_F(TimberForms, EveryKindOfEndRecordEndsTheListAndTheCheck) {
  const struct {
    int forms;
    std::vector<B_String> tail;
    int failingCall;
  } cases[] = {
      {15, {}, 0},
      {15, {form(u""), form(u"XYZ")}, 0},
      {15, {B_Repeat(50, 0), form(u"XYZ")}, 0},
      {14, {B_Repeat(50, 0), form(u"XYZ")}, 0},
      {14, {form(u"BAD"), form(u"XYZ")}, 17},
  };
  for (const auto& end : cases) {
    auto records = forms(end.forms);
    records.insert(records.end(), end.tail.begin(), end.tail.end());
    givenRecordFile(kFile, records);
    const auto planFailure = [&] {
      // The failing call is the one that would read BAD: the list must end at 014, as if the file
      // stopped there.
      if (end.failingCall != 0) planFault({.among = Call::plainFile, .nth = end.failingCall});
    };
    planFailure();
    // With 15 forms the first page is full and the end record comes only after it; with 14 it
    // falls within the page.
    press("pgdn end enter");
    choose();
    EXPECT_EQ(result(1), numbered(u"", end.forms, 3));
    planFailure();
    EXPECT_EQ(check(u"XYZ"), -1);
  }
}

TEST_F(TimberForms, TheListOffersOnlyTheFormsThatTheCheckFinds) {
  givenRecordFile(kFile, {form(u"A"), form(u"B"), form(u""), form(u"XYZ", u"behind")});
  // Down on the last row wraps round to the first, so A is chosen.
  press("end down enter");
  choose();
  EXPECT_EQ(result(1), u"A  ");
  EXPECT_THAT(highlights(), ElementsAre("A", "B", "A"));
  EXPECT_THAT(lastScreen(), Not(HasSubstr("behind")));
  EXPECT_EQ(check(u"B  "), 0);
  EXPECT_EQ(check(u"XYZ"), -1);
}

TEST_F(TimberForms, EnterWithoutAFormChoosesNothing) {
  const std::vector<std::vector<B_String>> files = {{}, {form(u"", u"no code"), form(u"XYZ")}};
  for (const auto& records : files) {
    givenRecordFile(kFile, records);
    press("enter f10 esc");
    choose();
    EXPECT_THAT(result, ElementsAre(u"", u""));
    EXPECT_EQ(key, u"ESC");
  }
  // Enter and f10 each beep once for each of the two files.
  EXPECT_EQ(beeps(), 4);
}

TEST_F(TimberForms, OnlyThreeHundredFormsCount) {
  givenRecordFile(kFile, forms(301));
  std::string keys;
  // 300 forms make 20 pages of 15, so the twentieth pgdn is one too many and gives the single
  // beep.
  for (int page = 1; page <= 20; ++page) keys += "pgdn ";
  press(keys + "end enter");
  choose();
  EXPECT_EQ(result(1), u"300");
  EXPECT_EQ(beeps(), 1);
  EXPECT_EQ(check(u"300"), 0);
  EXPECT_EQ(check(u"301"), -1);
}

TEST_F(TimberForms, TheCheckComparesTheWholeCodeAndTellsOfAMissingForm) {
  constexpr char kMessage[] = "Diese Kantelform gibt es nicht.";
  givenRecordFile(kFile, {form(u"AB")});
  EXPECT_EQ(check(u"AB ", 1), 0);
  // The stored code is three characters wide, so a caller must pass it with its blanks; "AB" does
  // not match "AB ".
  EXPECT_EQ(check(u"AB", 0), -1);
  press("enter");
  // Notice mode 1 waits for a key and then removes the message. Mode 2 needs no key, beeps and
  // leaves the message standing.
  EXPECT_EQ(check(u"AB", 1), -1);
  EXPECT_THAT(lastScreen(), HasSubstr(std::string(kAlertColumn, ' ') + kMessage));
  EXPECT_THAT(screenNow(), Not(HasSubstr(kMessage)));
  EXPECT_EQ(beeps(), 0);

  EXPECT_EQ(check(u"AB", 2), -1);
  EXPECT_THAT(screenNow(), HasSubstr(kMessage));
  EXPECT_EQ(beeps(), 1);

  planFault({.among = Call::text});
  // Clears the line label left by earlier calls, so that the expected error needs none.
  B_set_errorline(0);
  press("enter");
  P_hikntfor_kantelformfehlt(2, 0, 0);
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{57, 90051020}));
}

}  // namespace
}  // namespace z6hi
