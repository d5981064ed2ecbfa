/*
 * Lists profile groups and their variants from a keyed file and checks which rows appear, what is
 * handed back and that the file is not kept locked. The fixture holds one open file, whose
 * position block is passed to each search, so the keys must be written before a list is shown. For
 * the lock tests a child process waits on a pipe and inserts a record when told to, which can
 * happen while the list waits for a key, while a description file is opened or after a failure.
 */
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/profiles/HIPRFIPV.h"
#include "tests/support/AtSqliteOpen.h"
#include "tests/support/LibraryTest.h"
#include "tests/support/processes.h"

namespace z6hi {
namespace {

std::array<int, 2> madePipe() {
  std::array<int, 2> ends{-1, -1};
  if (::pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
  return ends;
}

// Another station, which adds a record to a keyed file when it is told to. A lock that this process
// kept would make its commit give up after the wait, with status 85.
class Writer {
 public:
  Writer(const B_String& path, const B_String& record)
      : child_([this, path, record] {
          char go = 0;
          // The child waits here until the parent sends one byte; if the read brings none, it ends
          // without touching the file.
          if (::read(pipe_[0], &go, 1) != 1) return false;
          KeyedFile file;
          B_String image = record;
          B_String key;
          return file.open(path) == btr::kOk &&
                 file.read(btr::kInsert, bufferOf(image), key) == btr::kOk;
        }) {}
  // The child's function holds this object's address and the destructor closes the pipe, so a copy
  // would close the same descriptors twice.
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer() {
    for (const int end : pipe_) ::close(end);
  }

  // Whether the record was written.
  bool writes() { return ::write(pipe_[1], "w", 1) == 1 && child_.succeeded(); }

 private:
  // Must be declared before child_: members are initialised in this order, and the child's
  // function reads from the pipe as soon as it runs.
  std::array<int, 2> pipe_ = madePipe();
  ChildProcess child_;
};

class ProfileGroups : public LibraryTest {
 protected:
  void TearDown() override {
    file.close();
    LibraryTest::TearDown();
  }

  void givenKeys(std::vector<B_String> keys) {
    // The file may still be open from an earlier call, and it is about to be written anew.
    file.close();
    for (B_String& record : keys) record = record.padded(129);
    givenKeyedFile("GROUPS.BTR", {"1-50"}, keys);
    ASSERT_EQ(file.open(pathOf("GROUPS.BTR")), btr::kOk);
  }

  // G01, G02, ... with variant 1 each.
  void givenGroups(int count) {
    std::vector<B_String> keys;
    // The group takes seven bytes after "SYS", here "G01" and four blanks, so the variant starts
    // at byte 11.
    for (int i = 1; i <= count; ++i) keys.push_back(numbered(u"SYSG", i) + u"    1");
    givenKeys(keys);
  }

  // A child may be made only while no keyed file is open.
  std::unique_ptr<Writer> writerOnTheFile(const B_String& record) {
    // The open file is closed for the making of the child and opened again afterwards, so the
    // tests can go on using its position block.
    file.close();
    auto writer = std::make_unique<Writer>(pathOf("GROUPS.BTR"), record.padded(129));
    EXPECT_EQ(file.open(pathOf("GROUPS.BTR")), btr::kOk);
    return writer;
  }

  void searchWood(const B_String& system = u"SYS") {
    P_profilgruppesuchen(system, file.positionBlock(), group, key);
  }
  void showVariants(const B_String& material, bool alternativeHeading = false) {
    P_variantenanzeigen(u"SYS", file.positionBlock(), group, variant, key, material,
                        alternativeHeading);
  }

  KeyedFile file;
  B_String group = u"group";
  B_String variant = u"variant";
  B_String key = u"key";
};

TEST_F(ProfileGroups, EachGroupIsListedOnceEvenWithVariantsAboveTheDigits) {
  // The keys before and after "SYS" must not be listed. Variants A1 and B2 sort above the digits,
  // and a search that skipped only numbers would show group A again. With two rows, the second
  // "down" wraps to A and "up" wraps to B.
  givenKeys({u"SXXOTHER", u"SYSA      01", u"SYSA      02", u"SYSA      A1", u"SYSA      B2",
             u"SYSB      01", u"SZZOTHER"});
  press("down down up enter");
  searchWood();
  EXPECT_THAT(highlights(), ElementsAre("A", "B", "A", "B"));
  EXPECT_EQ(group, cell(u"B"));
  EXPECT_EQ(key, u"key");
}

TEST_F(ProfileGroups, TheEndMarkerHasTheGroupsWidthOnlyInTheGroupSearch) {
  const B_String sevenMarks = u"SYS" + B_Repeat(7, 254);
  // The PVC group search still lists the key with seven marks and an X, because only eleven marks
  // end it. The wood search already stops at seven marks and returns KS76-PASSIV cut to seven
  // characters. The PVC variant list stops there too, although its groups are eleven wide.
  givenKeys(
      {u"SYSKS76-PASSIV1", sevenMarks + u"X", u"SYS" + B_Repeat(11, 254), u"SYS" + B_Chr(255)});
  press("end enter");
  P_KunstProfilgruppesuchen(u"SYS", file.positionBlock(), group, key);
  EXPECT_EQ(group, cell(B_Repeat(7, 254) + u"X"));

  press("end enter");
  searchWood();
  EXPECT_EQ(group, cell(u"KS76-PA"));

  press("end enter");
  showVariants(u"K");
  EXPECT_EQ(group, cell(u"KS76-PASSIV"));
}

TEST_F(ProfileGroups, PagingKeepsTheCursorRowInTheGroupSearchOnly) {
  givenGroups(18);
  // Page two holds G16 to G18. Row 2 is kept from G02 to G17, "end" moves to row 3, and "pgup"
  // then lands on G03. Page keys at either end change nothing and do not beep.
  press("down pgup pgdn pgdn end pgup alt+f4");
  searchWood();
  EXPECT_THAT(highlights(), ElementsAre("G01", "G02", "G02", "G17", "G17", "G18", "G03"));
  // The fourth screen is page two with three rows; G04 would be left over from row 4 of page one.
  EXPECT_THAT(screens()[3], Not(HasSubstr("G04")));
  EXPECT_EQ(group, u"");
  EXPECT_EQ(key, u"AF4");

  // In the variant list each page turn goes to the first row instead: G02 to G16, and G18 to G01.
  press("down pgdn end pgup esc");
  showVariants(u"H");
  EXPECT_THAT(highlights(), ElementsAre("G01 1", "G02 1", "G16 1", "G18 1", "G01 1"));
  EXPECT_EQ(variant, u"");
  EXPECT_EQ(key, u"ESC");
  EXPECT_EQ(beeps(), 0);
}

TEST_F(ProfileGroups, AFailedReadEndsTheListAndAnEmptyListLeavesTheArguments) {
  givenGroups(3);
  press("enter");
  // "SY" is not taken as a prefix of "SYS", so nothing is found.
  searchWood(u"SY");
  EXPECT_THAT(lastScreen(), HasSubstr("Keine Profilgruppen."));

  planFault({.among = Call::keyedFile, .status = btr::kBufferTooShort});
  press("enter");
  showVariants(u"H");
  EXPECT_THAT(lastScreen(), HasSubstr("Keine Varianten"));
  EXPECT_THAT((std::vector{group, variant, key}), ElementsAre(u"group", u"variant", u"key"));

  // Two groups are found before the third call fails, so "end" reaches G02 and not G03.
  planFault({.among = Call::keyedFile, .nth = 3});
  press("end f10");
  searchWood();
  EXPECT_EQ(group, cell(u"G02"));
}

TEST_F(ProfileGroups, WoodVariantsAreDescribedByTheirNumber) {
  // Both keys with variant 07 give one row. "AB" counts as number 0 and gets the text of V0.
  // Variant 08 stays bare because its number exists only under kind 131, and NOFILE because its
  // group has no file.
  givenKeys({u"SYS IV68  07first", u"SYS IV68  07second", u"SYS IV68  08", u"SYS IV68  AB",
             u"SYSNOFILE 07"});
  givenProfiles("IV684.SH4", {{130, u"V0", u"Null", 0, B_mkiS(0) + u"N"},
                              {130, u"V7", u"Sieben", 0, B_mkiS(7) + u"W12345" + B_Space(200)},
                              {131, u"V8", u"Other kind", 0, B_mkiS(8)}});
  press("down down down home enter");
  showVariants(u"h");
  EXPECT_THAT(highlights(), ElementsAre("IV68 07 Sieben W 12345", "IV68 08", "IV68 AB Null N",
                                        "NOFILE 07", "IV68 07 Sieben W 12345"));
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr("Profilgruppe"), HasSubstr("Wert")));
  // The leading blank of the group is dropped for the file name and the row but kept in the value
  // handed back.
  EXPECT_THAT((std::vector{group, variant, key}), ElementsAre(cell(u" IV68"), cell(u"07"), u"key"));
}

// A variant's description is read from a file of its group, whose open takes longer than a read.
TEST_F(ProfileGroups, AnotherStationWritesWhileAVariantIsDescribed) {
  givenKeys({u"SYS IV68  07"});
  givenProfiles("IV684.SH4", {{130, u"V7", u"Sieben", 0, B_mkiS(7) + u"W12345"}});
  auto writer = writerOnTheFile(u"NEW");
  bool written = false;
  // The insert runs just before the description file is opened, in the middle of building the
  // list. A lock still held on the group file at that point would make it fail.
  const AtSqliteOpen describing(AtSqliteOpen::before, fileNamed("IV684.SH4"),
                                [&] { written = writer->writes(); });
  press("enter");
  showVariants(u"H");
  // It starts as false, so this also fails if the description file was never opened.
  EXPECT_TRUE(written);
  EXPECT_THAT(highlights(), ElementsAre("IV68 07 Sieben W 12345"));
}

TEST_F(ProfileGroups, PvcVariantsAreDescribedByTheirLastTwoDigits) {
  // PVC groups take eleven bytes, so the variant starts at byte 15. "123" is looked up as "23" and
  // "7" as "07"; variant 9 has no record and stays bare. The digit at byte 51 becomes a suffix, 6
  // giving "3b" and 4 giving "2", while 0 adds nothing.
  givenKeys({u"SYSKS76       123", u"SYSKS76       7", u"SYSKS76       8", u"SYSKS76       9"});
  const auto described = [](const B_String& code, const B_String& text, const B_String& digit) {
    return makeRecord(90, {{1, code}, {21, text}, {51, digit}});
  };
  givenKeyedFile("KS76.SPK", {"1-2"},
                 {described(u"07", u"Sieben", u"4"), described(u"08", u"Acht", u"0"),
                  described(u"23", u"Lang", u"6")});
  press("down down down esc");
  showVariants(u"", true);
  EXPECT_THAT(highlights(),
              ElementsAre("KS76 123 Lang 3b", "KS76 7 Sieben 2", "KS76 8 Acht", "KS76 9"));
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr("Profilserie"), Not(HasSubstr("Wert"))));
}

TEST_F(ProfileGroups, AnotherStationWritesAtOnceWhileAListIsShownOrAfterItFailed) {
  givenKeys({u"SYSA      01", u"SYSA      02", u"SYSB      01", u"SYSKS76       7"});
  givenProfiles("A4.SH4", {{130, u"V1", u"Eins", 0, B_mkiS(1)}});
  struct List {
    const char* name;
    std::int32_t errorLine;
    std::function<void()> show;
  };
  const List lists[] = {
      {"wood groups", 406023010, [&] { searchWood(); }},
      {"PVC groups", 406023030,
       [&] { P_KunstProfilgruppesuchen(u"SYS", file.positionBlock(), group, key); }},
      {"wood variants", 406023020, [&] { showVariants(u"H"); }},
      {"PVC variants", 406023020, [&] { showVariants(u"K"); }}};
  int written = 0;
  for (const auto& [name, errorLine, show] : lists) {
    // The running number gives each of the twelve writers a record of its own.
    const auto nextWriter = [&] { return writerOnTheFile(numbered(u"NEW", ++written)); };
    auto writer = nextWriter();
    press("esc");
    meanwhile([&] { EXPECT_TRUE(writer->writes()) << name; });
    show();

    // The second call on a keyed file fails: the collecting ends, and the page shows what it found.
    writer = nextWriter();
    planFault({.among = Call::keyedFile, .nth = 2, .status = btr::kIoError});
    press("esc");
    meanwhile([&] { EXPECT_TRUE(writer->writes()) << name << " after a failed read"; });
    show();

    writer = nextWriter();
    // Here the call raises an error instead of returning a status. It must leave the list with
    // that list's own line, and the file must be free again without any key being pressed.
    planFault({.among = Call::keyedFile, .nth = 2, .error = 71});
    expectEscaping(71, errorLine, show);
    EXPECT_TRUE(writer->writes()) << name << " after an error";
  }
}

}  // namespace
}  // namespace z6hi
