/*
 * Checks the runtime's conversions, its lookups of file names without regard to case, its random
 * files and its text sections. The lookup tests mostly change folders from another process and ask
 * B_dpath at once, because the library keeps readings of folders between calls. The random-file
 * tests open one path under numbers 1 and 2 to see sizes, lock clauses and failed writes. errorOf
 * turns a raised error into its number, with 0 for none.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/paths/paths.h"
#include "platform/runtime/directories.h"
#include "platform/runtime/random_files.h"
#include "platform/texts/texts.h"
#include "tests/support/LibraryTest.h"
#include "tests/support/processes.h"

namespace z6hi {
namespace {

TEST(Conversions, NumbersAsTextAndImages) {
  // A number that is not negative gets a blank where the minus would stand, and negative zero
  // counts as one.
  EXPECT_EQ(B_Str(12), u" 12");
  EXPECT_EQ(B_Str(-12), u"-12");
  EXPECT_EQ(B_Str(7.7F), u" 7.7");
  EXPECT_EQ(B_Str(-0.0F), u" 0");
  EXPECT_EQ(B_Str(0.1 + 0.2), u" 0.3");
  // The low byte comes first: 0x42 is B, 0x41 is A.
  EXPECT_EQ(B_mkiS(0x4142), u"BA");
  EXPECT_EQ(B_cvi(B_mkiS(-300)), -300);
  EXPECT_EQ(B_cvs(B_mksS(1.1F)), 1.1F);
  EXPECT_EQ(errorOf([] { B_cvl(u"abc"); }), 5);
}

TEST(CodePage, EveryByteSurvivesTheWayThroughUtf8) {
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(fromUtf8(platform::toUtf8(B_Chr(code))), B_Chr(code)) << code;
  }
  // The euro sign has no place in the code page and gives one question mark; the bytes C0 AF are
  // not valid UTF-8 and give one together.
  EXPECT_EQ(fromUtf8("a€\xC0\xAF"), u"a??");
  EXPECT_EQ(platform::toUtf8(fromUtf8("/home/Łucja/окна")), "/home/Łucja/окна");
}

using Paths = LibraryTest;

TEST_F(Paths, MatchWithoutRegardToCaseButExactlyFirst) {
  givenFile("Tür/Wut.DAT", "");
  givenFile("Tür/WUT.DAT", "");
  const B_String area = pathOf("");
  // An exact match wins over "WUT.DAT" beside it. The backslash separates folders like a slash,
  // and the blank at the end is ignored.
  EXPECT_EQ(B_dpath(area + fromUtf8("TÜR\\Wut.DAT ")), u"Wut.DAT");
  // Neither name matches exactly here, so the lower one wins: U is 0x55 and u is 0x75. A zero
  // character ends the name if nothing follows it; with an x behind it nothing is found.
  EXPECT_EQ(B_dpath(area + fromUtf8("tür/wut.dat") + B_Chr(0)), u"WUT.DAT");
  EXPECT_EQ(B_dpath(area + fromUtf8("Tür")), u"");
  EXPECT_EQ(B_dpath(area + fromUtf8("Tür/WUT.DAT") + B_Chr(0) + u"x"), u"");
}

// In the first round each step follows the lookups before it at once, within the clock tick of
// their reading if it can. In the second the folders have stood still before each step, long enough
// for a reading of them to be kept, so that the step must be noticed in the folders' status.
TEST_F(Paths, WhatAnotherProcessChangesIsSeenAtOnce) {
  namespace fs = std::filesystem;
  constexpr auto kStillLongEnough = std::chrono::milliseconds(150);
  for (const std::string round : {"fresh/", "still/"}) {
    givenFile(round + "Tür/Wut.DAT", "");
    // The closures run after these calls have returned, so they hold copies of the names and of
    // `round`, not references.
    const auto create = [&](const std::string& name) {
      return [=, this] { givenFile(round + name, ""); };
    };
    const auto rename = [&](const std::string& from, const std::string& to) {
      return [=, this] { fs::rename(fileNamed(round + from), fileNamed(round + to)); };
    };
    const auto remove = [&](const std::string& name) {
      return [=, this] { fs::remove(fileNamed(round + name)); };
    };
    const struct {
      std::function<void()> change;
      std::vector<std::pair<std::string, std::string>> found;  // name asked, name found
    } steps[] = {
        {[] {}, {{"tür/wut.dat", "Wut.DAT"}, {"TÜR/neu.dat", ""}}},
        {create("Tür/NEU.DAT"), {{"tür/neu.dat", "NEU.DAT"}}},
        {create("Tür/WUT.DAT"), {{"tür/wut.dat", "WUT.DAT"}, {"TÜR/Wut.DAT", "Wut.DAT"}}},
        {rename("Tür/NEU.DAT", "Tür/Alt.dat"), {{"tür/neu.dat", ""}, {"tür/ALT.DAT", "Alt.dat"}}},
        {remove("Tür/WUT.DAT"), {{"tür/wut.dat", "Wut.DAT"}}},
        {remove("Tür/Alt.dat"), {{"tür/alt.dat", ""}}},
        {rename("Tür", "Tor"), {{"TÜR/WUT.DAT", ""}, {"tor/wut.dat", "Wut.DAT"}}},
    };
    std::vector<std::function<void()>> changes;
    for (const auto& step : steps) changes.push_back(step.change);

    OtherProcess other(changes);
    for (const auto& [change, found] : steps) {
      if (round == "still/") {
        std::this_thread::sleep_for(kStillLongEnough);
        // This lookup has the folders read after their rest, so that the step meets a reading that
        // is being kept. That the name is absent does not matter.
        B_dpath(pathOf(round + "tür/keine.dat"));
      }
      ASSERT_TRUE(other.takeStep());
      for (const auto& [asked, name] : found) {
        EXPECT_EQ(B_dpath(pathOf(round + asked)), fromUtf8(name)) << round << asked;
      }
    }
    EXPECT_TRUE(other.succeeded());
  }
}

// Steps that a kept folder must follow: a link to it turned to another, a name lower than one
// beside it that differs only in case, a rename of the folder above it, a new folder under the old
// path, a rename of the folder and a move into another. A flood of changes outgrows what the system
// keeps for the lookups to read.
TEST_F(Paths, ChangesOfAFolderAndOfTheFoldersAboveAreSeenAtOnce) {
  namespace fs = std::filesystem;
  givenFile("Data/Stamm/Wut.DAT", "");
  givenFile("Anders/wut.DAT", "");
  fs::create_directory_symlink("Data/Stamm", fileNamed("Zeiger"));
  const auto rename = [this](const std::string& from, const std::string& to) {
    return [=, this] { fs::rename(fileNamed(from), fileNamed(to)); };
  };
  // Until the folder above is renamed, every lookup finds its folder as written.
  const struct {
    std::function<void()> change;
    std::vector<std::pair<std::string, std::string>> found;  // name asked, name found
  } steps[] = {
      {[] {},
       {{"Data/Stamm/wut.dat", "Wut.DAT"},
        {"Data/Stamm/keine.dat", ""},
        {"Zeiger/wut.dat", "Wut.DAT"}}},
      {[this] {
         // The two folders spell the name differently, so the answer "wut.DAT" shows that the
         // link's new target was read and not the old one.
         fs::remove(fileNamed("Zeiger"));
         fs::create_directory_symlink("Anders", fileNamed("Zeiger"));
       },
       {{"Zeiger/WUT.dat", "wut.DAT"}}},
      {[this] { givenFile("Data/Stamm/WUT.DAT", ""); },
       {{"Data/Stamm/wut.dat", "WUT.DAT"}, {"Data/Stamm/Wut.DAT", "Wut.DAT"}}},
      {rename("Data", "Daten"), {{"Data/Stamm/wut.dat", ""}, {"Daten/Stamm/wut.dat", "WUT.DAT"}}},
      {[this] { givenFile("Data/Stamm/Neu.dat", ""); },
       {{"Data/Stamm/wut.dat", ""}, {"Data/Stamm/NEU.DAT", "Neu.dat"}}},
      {rename("Daten/Stamm", "Daten/Alt"),
       {{"Daten/Stamm/wut.dat", ""}, {"Daten/Alt/wut.dat", "WUT.DAT"}}},
      {rename("Daten/Alt", "Data/Stamm/Unten"),
       {{"Daten/Alt/wut.dat", ""}, {"Data/Stamm/Unten/wut.dat", "WUT.DAT"}}},
      {[this] {
         // "Neu.dat" goes after the flood, so the notice of its removal may be among those lost.
         // Its lookup must then come from a new reading of the folder.
         for (int number = 0; number < 20'000; ++number) {
           givenFile("Data/Stamm/F" + std::to_string(number), "");
         }
         fs::remove(fileNamed("Data/Stamm/Neu.dat"));
       },
       {{"Data/Stamm/f19999", "F19999"}, {"Data/Stamm/neu.dat", ""}}},
  };
  std::vector<std::function<void()>> changes;
  for (const auto& step : steps) changes.push_back(step.change);

  OtherProcess other(changes);
  for (const auto& [change, found] : steps) {
    ASSERT_TRUE(other.takeStep());
    for (const auto& [asked, name] : found) {
      EXPECT_EQ(B_dpath(pathOf(asked)), fromUtf8(name)) << asked;
    }
  }
  EXPECT_TRUE(other.succeeded());
}

// A child made with `fork` inherits what the parent keeps of its folders. Neither may take the
// other's notices of changes.
TEST_F(Paths, AChildOfForkAndItsParentEachSeeTheOthersChanges) {
  givenFile("Data/Wut.DAT", "");
  const auto found = [this](const std::string& name) { return B_dpath(pathOf(name)); };
  // Makes the parent keep a reading before the fork, so the child inherits it.
  ASSERT_EQ(found("data/wut.dat"), u"Wut.DAT");
  enum Question { before = 1, afterParentsChange, change };
  Neighbour child([&](int question) {
    switch (question) {
      case before:
        return found("data/wut.dat") == u"Wut.DAT" && found("data/neu.dat").empty();
      case afterParentsChange:
        return found("data/neu.dat") == u"NEU.DAT" && found("data/wut.dat").empty();
      default:
        givenFile("Data/Kind.dat", "");
        std::filesystem::remove(fileNamed("Data/NEU.DAT"));
        return true;
    }
  });
  EXPECT_TRUE(child.ask(before));
  givenFile("Data/NEU.DAT", "");
  std::filesystem::remove(fileNamed("Data/Wut.DAT"));
  EXPECT_TRUE(child.ask(afterParentsChange));
  // The child has already looked after the same changes. Had it read the notices from a queue
  // shared through the fork, the parent would miss them and still answer from its old reading.
  EXPECT_EQ(found("data/neu.dat"), u"NEU.DAT");
  EXPECT_TRUE(child.ask(change));
  EXPECT_EQ(found("data/kind.dat"), u"Kind.dat");
  EXPECT_EQ(found("data/neu.dat"), u"");
  EXPECT_EQ(found("data/wut.dat"), u"");
}

TEST_F(Paths, LookupsLeaveADirectoryScanInItsOrder) {
  for (const char* name : {"B.DAT", "a.dat", "C.DAT", "b.dat", "D.DAT"}) givenFile(name, "");
  const B_String mask = pathOf("*.DAT");
  std::vector<B_String> alone;
  // A call with a mask starts the scan, one without goes on with it, and an empty name ends it.
  // The scan's place lies in the library, where the lookups of the second loop could disturb it.
  for (B_String name = B_dpathEx(mask, false); !name.empty(); name = B_dpathEx(false)) {
    alone.push_back(name);
  }
  ASSERT_EQ(alone.size(), 5U);

  std::vector<B_String> amidLookups;
  for (B_String name = B_dpathEx(mask, false); !name.empty(); name = B_dpathEx(false)) {
    amidLookups.push_back(name);
    EXPECT_EQ(B_dpath(pathOf("c.dat")), u"C.DAT");
    EXPECT_EQ(B_dpath(pathOf("E.DAT")), u"");
    EXPECT_TRUE(B_anyFileMatches(pathOf("d*")));
  }
  EXPECT_EQ(amidLookups, alone);
}

TEST_F(Paths, MoreDirectoriesThanAreKeptInMind) {
  constexpr int kDirectories = 40;
  for (int number = 0; number < kDirectories; ++number) {
    givenFile("D" + std::to_string(number) + "/Wut.DAT", "");
  }
  for (int round = 0; round < 2; ++round) {
    for (int number = 0; number < kDirectories; ++number) {
      const std::string directory = "d" + std::to_string(number);
      EXPECT_EQ(B_dpath(pathOf(directory + "/WUT.DAT")), u"Wut.DAT") << directory;
      EXPECT_EQ(B_dpath(pathOf(directory + "/wut.dta")), u"") << directory;
    }
  }
}

class RandomFiles : public LibraryTest {
 protected:
  void TearDown() override {
    // Open files belong to the library and not to the fixture, so a number left open would be
    // refused with 55 in the next test.
    platform::closeAllRandomFiles();
    LibraryTest::TearDown();
  }

  RuntimeError open(const B_String& mode, short number = 1, int recordLength = 4) {
    return errorOf([&] { B_open(mode, number, pathOf("F"), recordLength); });
  }
  static B_String read(int record, int characters) {
    B_String text = B_Repeat(characters, '?');
    B_getk(1, record, bufferOf(text));
    return text;
  }
  static RuntimeError write(short number, int record, const B_String& text) {
    return errorOf([&] { B_putk(number, record, bufferOf(text)); });
  }
};

TEST_F(RandomFiles, TheTransferSizeTellsHowCharactersAreStored) {
  givenFile("F", std::string("a\0b\0\x94x", 6));
  ASSERT_EQ(open(u"RANDOM"), 0);
  // A record has 4 bytes. Two characters fill it with two bytes each, four with one byte each in
  // the code page, and three fit neither way, hence error 59. Record 2 starts at byte 4 of 6, so
  // what lies past the end reads as blanks.
  EXPECT_EQ(read(1, 2), u"ab");
  EXPECT_EQ(read(2, 4), fromUtf8("öx  "));
  EXPECT_EQ(read(9, 2), u"  ");
  EXPECT_EQ(errorOf([] { read(0, 2); }), 63);
  EXPECT_EQ(errorOf([] { read(1, 3); }), 59);
  EXPECT_EQ(write(1, 2, fromUtf8("Tür!")), 0);
  EXPECT_EQ(contentOf(fileNamed("F")), std::string("a\0b\0T\x81r!", 8));
}

TEST_F(RandomFiles, OnlyAWriteCreatesAFile) {
  EXPECT_EQ(open(u"RANDOM |ACCESS |READ"), 53);
  EXPECT_EQ(open(u"I"), 53);
  // The open succeeds but creates nothing, and the length is 0 until the first write. Record 2 of
  // 4 bytes then makes the file 8 bytes long.
  ASSERT_EQ(open(u"R"), 0);
  EXPECT_EQ(B_lof(1), 0);
  EXPECT_FALSE(std::filesystem::exists(fileNamed("F")));
  EXPECT_EQ(write(1, 2, u"ab"), 0);
  EXPECT_EQ(B_lof(1), 8);
  EXPECT_EQ(open(u"R"), 55);
  EXPECT_EQ(B_freefile(), 2);
  B_close(2);
  EXPECT_EQ(errorOf([] { B_lof(2); }), 52);
}

TEST_F(RandomFiles, LockClausesClashInEitherOrder) {
  givenFile("F", "");
  const struct {
    const char16_t *first, *second;
    RuntimeError error;
  } cases[] = {{u"RANDOM |LOCK |READ |WRITE", u"RANDOM |ACCESS |READ", 70},
               {u"RANDOM |LOCK |WRITE", u"RANDOM |ACCESS |READ |WRITE", 70},
               {u"RANDOM |LOCK |WRITE", u"RANDOM |LOCK |WRITE", 0},
               {u"RANDOM", u"RANDOM |ACCESS |READ |WRITE", 0}};
  // The cases are copied, not referenced, because the swap after the first turn changes them: the
  // same pair must clash whichever is opened first.
  for (auto [first, second, error] : cases) {
    for (int turn = 0; turn < 2; ++turn, std::swap(first, second)) {
      ASSERT_EQ(open(first, 1), 0);
      EXPECT_EQ(open(second, 2), error);
      platform::closeAllRandomFiles();
    }
  }
  // Without an ACCESS clause the second open is let in beside the lock, and its write is what gets
  // refused until number 1 closes.
  open(u"RANDOM |LOCK |WRITE", 1);
  open(u"RANDOM", 2);
  EXPECT_EQ(write(2, 1, u"ab"), 70);
  B_close(1);
  EXPECT_EQ(write(2, 1, u"ab"), 0);
}

TEST_F(RandomFiles, ALockClauseHoldsOnAFileThatWasMissingAtTheOpen) {
  ASSERT_EQ(open(u"RANDOM |LOCK |READ |WRITE", 1), 0);
  ASSERT_EQ(open(u"RANDOM", 2), 0);
  ASSERT_EQ(write(2, 1, u"ab"), 0);
  // The clause could not take hold at the open, as there was no file to lock. Number 2 has created
  // it since and still has it open, so the write is refused, and again when repeated. Once number
  // 2 is closed, the write succeeds and the clause holds.
  EXPECT_EQ(write(1, 1, u"cd"), 70);
  EXPECT_EQ(write(1, 1, u"cd"), 70);
  B_close(2);
  EXPECT_EQ(write(1, 1, u"cd"), 0);
  EXPECT_EQ(open(u"RANDOM", 2), 70);
}

TEST_F(RandomFiles, AWriteThatFindsNoRoomLeavesTheFileAsItWas) {
  const std::string before(4050, 'o');
  givenFile("F", before);
  // Record 41 covers bytes 4000 to 4099 of a file of 4050, and the limit of 4070 lets just 70 of
  // them through. That overwrites 50 old bytes and adds 20, so both the old bytes and the old
  // length have to be restored.
  ASSERT_EQ(open(u"RANDOM", 1, 100), 0);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{4070, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tight);
  const RuntimeError error = write(1, 41, B_Repeat(100, 'n'));
  // The limit holds for the whole process, so it is lifted before anything else is written.
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(error, 61);
  EXPECT_EQ(contentOf(fileNamed("F")), before);

  EXPECT_EQ(write(1, 41, B_Repeat(100, 'n')), 0);
  EXPECT_EQ(contentOf(fileNamed("F")), std::string(4000, 'o') + std::string(100, 'n'));
}

using Texts = LibraryTest;

TEST_F(Texts, ASectionMustFitItsRecord) {
  platform::addTexts(R"(
    section.FIELDS.lines = [[2, "ä"], [3, "bc"]]
    section.LINES = { width = 2, lines = ["a"] }
    section.OVERLONG.lines = [[2, "abc"], [3, ""]])");
  // The text starts at character 15, behind a head of 14, and has to fill the rest of the buffer.
  const auto load = [](const B_String& section, int length) {
    B_String record = B_Repeat(14 + length, '?');
    P_fuellentext(bufferOf(record), section);
    return record.midB(15);
  };
  // Each line is padded to its width: 2 and 3 characters make 5, so lengths of 4 and 6 are
  // refused. With one common width, lines that are missing are filled with blanks. "OVERLONG" has
  // the right sum, but "abc" exceeds its width of 2.
  EXPECT_EQ(load(u"FIELDS", 5), fromUtf8("ä bc "));
  EXPECT_EQ(load(u"LINES", 6), u"a     ");
  EXPECT_EQ(errorOf([&] { load(u"FIELDS", 4); }), 5);
  EXPECT_EQ(errorOf([&] { load(u"FIELDS", 6); }), 5);
  EXPECT_EQ(errorOf([&] { load(u"OVERLONG", 5); }), 5);
  EXPECT_EQ(B_raiseSite().source, "OVERLONG");

  // An absent section gives blanks instead of an error, and two loads report it once.
  testing::internal::CaptureStderr();
  EXPECT_EQ(load(u"ABSENT", 2), u"  ");
  load(u"ABSENT", 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "missing text section \"ABSENT\"\n");
}

}  // namespace
}  // namespace z6hi
