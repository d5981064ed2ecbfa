// The file chooser's building blocks: kinds, layout, paths, information and titles.
#include <utime.h>

#include "Z6Hi/common/RandomFile.h"
#include "Z6Hi/system/HIDIR01.h"
#include "platform/records/record_manager.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

// Arguments and results of one preparation. The kind starts at -1, which no case expects, so a
// kind that was not set is noticed.
struct Prepared {
  B_String mask;
  B_String key = u"F1";
  short chunkSize = 15;
  short kind = -1;
  short nameStart = 0;
  B_String prefix{};
  B_String suffix{};
};

// Runs the chooser's preparation and returns the arguments as it left them, after checking what
// holds for every mask: page 1, no files counted, a first chunk from 1 to the chunk size, no ticks
// and an empty key.
Prepared prepare(Prepared it) {
  // The nines differ from all expected values, so a counter that was not reset fails the check.
  // The names below are references into this array.
  std::array<short, 6> state{9, 9, 9, 9, 9, 9};
  auto& [page, count, first, last, chunk, marked] = state;
  P_hidir01_varvor01(it.key, page, count, first, last, it.chunkSize, chunk, marked, it.mask,
                     it.kind, it.nameStart, 0, it.prefix, it.suffix);
  EXPECT_THAT(state, ElementsAre(1, 0, 1, it.chunkSize, 1, 0));
  EXPECT_EQ(it.key, u"");
  return it;
}

using FileMasks = LibraryTest;

TEST_F(FileMasks, TheKindComesFromTheLastComponent) {
  // Mask, kind and start of the name. The rows of kind 0 hold a known name where it must not
  // count: without a wildcard, as a directory, or in the ending of the companion.
  const std::tuple<B_String, int, int> cases[] = {{u"c:\\x\\def??.int", 1, 7},
                                                  {u"DEF*.INT", 1, 7},
                                                  {u"x/TXKALK*.INT", 2, 7},
                                                  {u"HAND??.DAT", 3, 6},
                                                  {u"BARSUB??", 4, 7},
                                                  {u"TXFAKT??", 4, 7},
                                                  {u"*.tts", 5, 1},
                                                  {u"DEF01.INT", 0, 1},
                                                  {u"HANDBUCH.TXT", 0, 1},
                                                  {u"HANDEL\\*.DAT", 0, 1},
                                                  {u"A.TTX/*.DAT", 0, 1},
                                                  {u"*.A|[.TTX]|B", 0, 1}};
  for (const auto& [mask, kind, nameStart] : cases) {
    const Prepared it = prepare({mask});
    // The mask stands on both sides only to name the case in a failure message.
    EXPECT_EQ(std::tuple(mask, it.kind, it.nameStart), std::tuple(mask, kind, nameStart));
  }
  // This key turns the kinds off: a mask that would be kind 1 gets 0 and the given start of 4 is
  // kept, while the mask is still put in capitals.
  const Prepared plain =
      prepare({.mask = u"def??.int|[.a]|", .key = u"NOTBTRIEVE", .nameStart = 4});
  EXPECT_EQ(std::tuple(plain.mask, plain.kind, plain.nameStart),
            std::tuple(u"DEF??.INT|[.A]|", 0, 4));

  // The bars split the text into mask, ending and path; the ending loses its brackets and is put
  // in capitals.
  const Prepared cut = prepare({u"C:\\D\\*.DAT|[.idx]|C:\\E\\"});
  EXPECT_EQ(std::tuple(cut.mask, cut.suffix, cut.prefix),
            std::tuple(u"C:\\D\\*.DAT", u".IDX", u"C:\\E\\"));
}

TEST_F(FileMasks, AChunkHoldsWholePagesWithinSixteenBits) {
  // Sizes are rounded up to pages of 15, so 106 becomes 8 * 15 = 120. 32767 would round up past a
  // short and gets 2184 * 15 = 32760 instead, as do zero and negative sizes.
  const std::pair<short, short> cases[] = {{1, 15},        {15, 15},   {106, 120},
                                           {32767, 32760}, {0, 32760}, {-5, 32760}};
  for (const auto& [wanted, used] : cases) {
    EXPECT_EQ(prepare({.mask = u"*", .chunkSize = wanted}).chunkSize, used);
  }
}

TEST_F(FileMasks, ANameLeadsBackToItsFile) {
  // The name may be just the part for the wildcard or the whole file name: 01 and DEF01.INT both
  // lead to DEF01.INT. Dots in the directory are left alone, and kind 0 gives an empty path.
  const std::tuple<B_String, B_String, short, B_String> cases[] = {
      {u"C:\\D\\DEF??.INT", u"01", 1, u"C:\\D\\DEF01.INT"},
      {u"C:/D/DEF*.INT", u"DEF01.INT", 1, u"C:/D/DEF01.INT"},
      {u"DEF??.INT", u"DEF01.INT", 1, u"DEF01.INT"},
      {u"A.B\\BARSUB??", u"01", 4, u"A.B\\BARSUB01"},
      {u"C:\\A.B\\*.TTX", u"BRIEF", 5, u"C:\\A.B\\BRIEF.TTX"},
      {u"C:\\T\\*.TTX", u"BRIEF.TTX", 5, u"C:\\T\\BRIEF.TTX"},
      {u"*.TTX", u"BRIEF", 5, u"BRIEF.TTX"},
      {u"C:\\ONE.DAT", u"ONE.DAT", 0, u""}};
  for (const auto& [mask, name, kind, expected] : cases) {
    B_String path = u"before";
    P_hidir01_dateiname(mask, name, kind, path);
    EXPECT_EQ(path, expected);
  }
  // Finds the last dot after the last separator, counted from 1: in the first text it stands at 8,
  // in the second the only dot belongs to the directory.
  EXPECT_EQ(F_hidir01_zeichenstelle2(u"A.B\\C.D.E"), 8);
  EXPECT_EQ(F_hidir01_zeichenstelle2(u"A.B/C"), 0);
}

TEST_F(FileMasks, InformationIsSizeDateAndTime) {
  const auto informationOn = [&](const B_String& name, short mode) {
    B_String information;
    P_hidir01_dateiinfo(pathOf("*.DAT"), name, information, 0, mode);
    return information;
  };
  givenFile("A.DAT", "");
  // The size takes ten places. 99.999.999 just fills them; nine digits with two dots would need
  // eleven, so the dots are left out.
  const std::pair<int, B_String> cases[] = {{999, u"       999"},
                                            {1000, u"     1.000"},
                                            {99999999, u"99.999.999"},
                                            {123456789, u" 123456789"}};
  for (const auto& [size, shown] : cases) {
    resize_file(fileNamed("A.DAT"), size);
    std::tm local{};
    strptime("2004-03-07 08:05", "%F %R", &local);
    // Lets mktime find out whether summer time applied on that day, as the time shown is the local
    // one.
    local.tm_isdst = -1;
    // The access time is set to 0, so the expected date can only come from the time of
    // modification.
    const utimbuf times{0, std::mktime(&local)};
    utime(fileNamed("A.DAT").c_str(), &times);
    EXPECT_EQ(informationOn(u"A", 1), shown + u"    7.03.04    8.05");
  }
  EXPECT_EQ(informationOn(u"A.DAT", 2), u"  7.03.04    8.05");
  // A file that does not exist gives a dash instead of an error.
  EXPECT_EQ(informationOn(u"B", 1), u" - ");
}

TEST_F(FileMasks, TheLayoutFitsKindTicksAndInformation) {
  const struct {
    short kind, ticks, information;
    B_String title;
    std::vector<int> widths;
    // Each case asks for column 50. Wide lists move left: 35 + 42 and 26 + 51 both end at 77, and
    // the widest, 79 in all, starts at 0. The title of 20 characters widens its column from 15 to
    // 20 only with the mark at its end.
    short column;
  } cases[] = {{1, 0, 0, u"T", {2, 40}, 35},
               {3, 1, 2, u"T", {1, 2, 30, 18}, 26},
               {5, 1, 1, u"T", {1, 8, 30, 10, 30}, 0},
               {0, 1, 0, u"T", {1, 23}, 50},
               {0, 0, 0, u"Eine lange Kopfzeile", {15}, 50},
               {0, 0, 0, u"Eine lange Kopfzeile@>15@", {20}, 50}};
  for (const auto& expected : cases) {
    B_Array<liste> columns(0, 3);
    B_Array<button> buttons(1, 7);
    B_String title = expected.title;
    short height = 0, column = 50, last = 0, first = 0, rows = 0, single = 0, titleWidth = 0;
    P_hidir01_maske01(expected.kind, height, column, 3, 15, last, first, rows, expected.ticks,
                      title, columns, single, buttons, loadTickListTexts(), titleWidth, 1,
                      expected.information, 0);
    std::vector<int> widths;
    for (int number = first; number <= last; ++number) widths.push_back(columns(number).breite);
    EXPECT_EQ(widths, expected.widths);
    EXPECT_EQ(std::tuple(column, height, rows, single), std::tuple(expected.column, 14, 15, 1));
    // The title is emptied for kind 0 alone; the other kinds keep theirs.
    EXPECT_EQ(title.empty(), expected.kind == 0);
    // The seventh button gets a place on the screen only when files can be ticked.
    EXPECT_EQ(buttons(7).rect.x2 > 0, expected.ticks != 0);
  }
}

class FileTitles : public LibraryTest {
 protected:
  B_String titleOf(const std::string& mask, const B_String& name, short kind) const {
    // A reader that left the title untouched would return this word and fail the comparison.
    B_String title = u"before";
    P_hidir01_lesen00(pathOf(mask), name, title, 12, 0, kind);
    return title;
  }

  const B_String inUse = u"(in Benutzung)";
};

TEST_F(FileTitles, EachKindHasItsReaderWhateverTheDirectoryOrTheCase) {
  // The directory carries the names of several kinds, so a reader chosen by searching the whole
  // path would be the wrong one.
  const std::string in = "WATTS.HAND.DAT.TXKALK.BARSUB/";
  const B_String digits = u"1234567890123456789012345678901234567890";
  givenRecordFile(in + "DEF01.INT", {makeRecord(131, {{26, digits}})});
  // The title is in the second record; the first is blank.
  givenRecordFile(in + "TXKALK01.INT", {B_Space(38), digits.leftB(38)});
  // \x81 is ü in the DOS code page, so the title must be converted; it ends at the line break.
  givenFile(in + "barsub01", "Gr\x81n, kurz\r\nzweite Zeile");
  // The title starts at character 26 and has at most 30, so one x is lost. In the next file the
  // first line is too short to reach it, and the title is empty instead of coming from the second
  // line.
  givenFile(in + "TXFAKT01", std::string(25, '.') + std::string(31, 'x'));
  givenFile(in + "TXFAKT02", "kurz\n" + std::string(60, 'x'));
  givenKeyedFile(in + "hand01.dat", {"1-14"}, {makeRecord(200, {{1, u"D01"}, {17, u"Griffe"}})});
  givenKeyedFile(in + "HAND02.DAT", {"1-14"}, {makeRecord(131, {{1, u"D01"}})});
  givenKeyedFile(
      in + "brief.ttx", {"1-10, 11-12 number"},
      {makeRecord(80, {{1, u"XXBRIEFTX0" + B_mkiS(1) + u"01.02.2024"}, {73, u"Gruss"}})});

  EXPECT_EQ(titleOf(in + "DEF??.INT", u"01", 1), digits.leftB(12));
  EXPECT_EQ(titleOf(in + "txkalk??.int", u"01", 2), digits.leftB(30));
  EXPECT_EQ(titleOf(in + "barsub??", u"01", 4), fromUtf8("Grün, kurz"));
  EXPECT_EQ(titleOf(in + "TXFAKT??", u"01", 4), B_Repeat(30, 'x'));
  EXPECT_EQ(titleOf(in + "TXFAKT??", u"02", 4), u"");
  EXPECT_EQ(titleOf(in + "hand??.dat", u"01", 3), B_String(u"Griffe").padded(115));
  // A record with a blank title shows a dash, filled up to 30 characters.
  EXPECT_EQ(titleOf(in + "HAND??.DAT", u"02", 3), u"-" + B_Space(29));
  EXPECT_EQ(titleOf(in + "*.ttx", u"brief", 5), u"Gruss" + B_Space(25) + u"01.02.2024");
  EXPECT_EQ(titleOf(in + "DEF01.INT", u"01", 1), u"");
}

TEST_F(FileTitles, AFileThatCannotBeReadSaysWhy) {
  EXPECT_EQ(titleOf("DEF??.INT", u"01", 1), u"ERROR (53) - " + pathOf("DEF01.INT"));
  EXPECT_EQ(titleOf("HAND??.DAT", u"01", 3), u"STATUS 0/12 - " + pathOf("HAND01.DAT"));
  EXPECT_EQ(titleOf("*.TTX", u"A", 5), inUse);

  givenFile("BARSUB01", "Titel");
  // Must live until the title has been read, because the lock goes with the object.
  const RandomFile locked(u"RANDOM |LOCK |READ |WRITE", pathOf("BARSUB01"), 1);
  EXPECT_EQ(titleOf("BARSUB??", u"01", 4), inUse);

  givenKeyedFile("HAND01.DAT", {"1-14"}, {});
  planFault({.among = Call::keyedFile, .status = btr::kIncompatibleMode});
  EXPECT_EQ(titleOf("HAND??.DAT", u"01", 3), inUse);
  // The first call succeeds and the second fails, so the message also names the key that was
  // sought: D01 filled with 47 blanks to 50 characters.
  planFault({.among = Call::keyedFile, .nth = 2});
  EXPECT_EQ(titleOf("HAND??.DAT", u"01", 3),
            u"STATUS 5/2 - " + pathOf("HAND01.DAT") + u"(D01" + B_Space(47) + u")");
  // The same call fails with an error instead of a status; the message then gives the error's
  // number and the path, but no key.
  planFault({.among = Call::keyedFile, .nth = 2, .error = kPermissionDenied});
  EXPECT_EQ(titleOf("HAND??.DAT", u"01", 3), u"ERROR (70) - " + pathOf("HAND01.DAT") + u" ");
}

}  // namespace
}  // namespace z6hi
