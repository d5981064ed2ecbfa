/*
 * Checks the list of runs read from PRGSTAND.DAT and the popup that asks where the list of
 * finished runs should begin. A test stores records, queues keys and runs the viewer to its end;
 * afterwards it judges the recorded highlights, screens, beeps and errors. F1, F2 and F3 switch
 * between the active, all and finished runs, and F3 goes through the popup first. The popup is
 * also tested alone, together with its promise to put back the screen it covered.
 */
#include "Z6Hi/commercial/HISTDSZT.h"
#include "Z6Hi/system/HIPRGST0.h"
#include "Z6Hi/system/HIPRGST1.h"
#include "platform/records/protocol_file.h"
#include "platform/screen/Canvas.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

using testing::ContainsRegex;

class ProtocolViewer : public LibraryTest {
 protected:
  // One record for each letter, which is its kind. Entry n has the subject "n"; the records are
  // stored last to first, so that their positions run against every key.
  void givenKinds(const std::string& kinds) const {
    // For "AD" the file holds entry 2 and then entry 1. A viewer that followed the stored order
    // instead of a key would show the rows backwards.
    std::vector<B_String> records;
    for (int n = static_cast<int>(kinds.size()); n > 0; --n) {
      records.push_back(makeRecord(
          100, {{1, numbered(u"ENTRY", n)}, {13, B_Chr(kinds[n - 1])}, {14, numbered(u"", n)}}));
    }
    givenRecords(records);
  }

  void givenRecords(const std::vector<B_String>& records) const {
    // The second and third key begin with the kind at place 13, so the entries of one kind lie
    // together. Places 1 to 12 come last and keep entries with equal subjects or kinds apart.
    givenKeyedFile("PRGSTAND.DAT", {"1-12", "13-25, 1-12", "13-13, 1-12"}, records);
  }

  B_String view(const std::string& keys) {
    press(keys);
    // The word survives when the viewer ends without setting a key, which is how the tests
    // recognise a notice or an error.
    B_String key = u"before";
    P_hiprgst0(1, 3, key);
    return key;
  }

  // The highlighted row after the keys.
  std::string rowAfter(const std::string& keys) {
    // The added esc ends the viewer, so the keys given here must leave it in the list and not in
    // the popup.
    EXPECT_EQ(view(keys + " esc"), u"ESC");
    return highlights().back();
  }

  std::string enabledButtons() {
    std::string found;
    for (const std::string label : {"F1=", "F2=", "F3=", "▲", "▼"}) {
      // The label's place on the last screen leads to the button, so this works only after a view
      // has been drawn. A label that is missing throws here.
      const Point at = layer().canvas().textPlane().find(fromUtf8(label)).value();
      if (layer().isEnabled(layer().GetButtonID(at))) found += label;
    }
    return found;
  }

  static std::string repeated(const std::string& kinds, int times) {
    return times == 0 ? "" : kinds + repeated(kinds, times - 1);
  }
};

TEST_F(ProtocolViewer, ShowsTheFieldsInTheirColumnsUntilALeavingKey) {
  // Places that belong to no column hold an x, so a column cut too wide would show one in the row.
  givenRecords(
      {u"000000000001ASubject-1234Program-12User-1Time-123xxDate-12345Stat1x"
       u"Remark-12345678901xxxxxxxxxxxxPQR"});
  // Enter, x and F1 must not end the list. The alt+f10 is pressed inside the popup that F3 opened
  // and still ends the whole viewer, whereas esc there leads back to the list.
  const std::pair<std::string, B_String> endings[] = {
      {"f10", u"F10"}, {"alt+f4", u"AF4"}, {"f3 alt+f10", u"AF10"}, {"esc", u"ESC"}};
  for (const auto& [keys, name] : endings) EXPECT_EQ(view("enter x f1 " + keys), name);
  EXPECT_EQ(highlights().back(),
            "Subject-1234 P Q R Date-12345 Time-123 Stat1 User-1 Program-12 Remark-12345678901");
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr("Aktive Läufe                  [PRGSTAND.DAT]"),
                                  ContainsRegex("Auftrag +K +F +D +Datum +Zeit +Platz +Nutzer"),
                                  Not(HasSubstr("Enter")), Not(HasSubstr("0000"))));
  EXPECT_EQ(enabledButtons(), "F2=F3=");
}

TEST_F(ProtocolViewer, PagesWithinTheView) {
  givenKinds("0" + repeated("AD", 35) + "E");
  // A page has 15 rows. The 35 active entries are 2, 4, ..., 70, so the first page ends at 30, the
  // second starts at 32 and the third holds 62 to 70. The finished ones are 3, 5, ..., 71; a start
  // at 11 skips 3, 5, 7 and 9, and paging back shows 3 to 31. A start behind the last one, such as
  // 99, shows the view from its beginning.
  const std::tuple<std::string, std::string, std::string, int> cases[] = {
      {"end", "30", "F2=F3=▼", 0},
      {"down pgup", "04", "F2=F3=▼", 1},
      {"down pgdn", "32", "F2=F3=▲▼", 0},
      {"pgdn click:▼ end pgdn", "70", "F2=F3=▲", 1},
      {"pgdn pgdn pgup", "32", "F2=F3=▲▼", 0},
      {"f2 pgdn pgdn pgdn pgdn end", "72", "F1=F3=▲", 0},
      // Four records lie before this page; paging back fills the page from the view's start.
      {"f3 type:11 enter pgup", "03", "F1=F2=F3=▼", 0},
      {"f3 type:11 enter pgup end", "31", "F1=F2=F3=▼", 0},
      // The page begins at the view's last record, and then behind it.
      {"f3 type:71 enter end", "71", "F1=F2=F3=▲", 0},
      {"f3 type:71 enter f3 type:11 enter", "11", "F1=F2=F3=▲▼", 0},
      {"f3 type:99 enter", "03", "F1=F2=F3=▼", 0}};
  for (const auto& [keys, row, buttons, beepCount] : cases) {
    SCOPED_TRACE(keys);
    // The counter runs on over all cases, so just the difference belongs to this one.
    const int beepsBefore = beeps();
    EXPECT_EQ(rowAfter(keys), row);
    EXPECT_EQ(enabledButtons(), buttons);
    EXPECT_EQ(beeps() - beepsBefore, beepCount);
  }
}

TEST_F(ProtocolViewer, ViewsRememberWhereTheUserWas) {
  givenKinds(repeated("AD", 35));
  // Active entries are odd here, finished ones even. Going from active to all keeps the
  // highlighted entry: page two starts at 31, two steps down give 35. Returning to a view left
  // earlier gives the first row of its page, so 16 and not 17. If the active view was opened in
  // between, all runs start at 01 again. A cancelled search changes nothing, and the row stays at
  // 33.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"pgdn down down f2", "35", "Alle Läufe     "},
      {"down click:F2= down f2", "04", "Alle Läufe     "},
      {"pgdn down down f2 pgdn click:F1=", "31", "Aktive Läufe   "},
      {"pgdn click:F3= enter", "02", "Erledigte Läufe"},
      {"pgdn f3 enter f1", "31", "Aktive Läufe   "},
      {"f2 pgdn down f3 enter f2", "16", "Alle Läufe     "},
      {"f2 pgdn f3 enter f1 f3 enter f2", "01", "Alle Läufe     "},
      {"pgdn down f3 type:5 esc", "33", "Aktive Läufe   "}};
  for (const auto& [keys, row, title] : cases) {
    EXPECT_EQ(rowAfter(keys), row) << keys;
    EXPECT_THAT(lastScreen(), ContainsRegex(title + "[^\n]*PRGSTAND")) << keys;
  }
}

TEST_F(ProtocolViewer, AnEmptyViewIsABlankPageOnWhichBothKeysBeep) {
  // Kind E sorts behind D. With "EE" a search for finished entries runs into records of another
  // kind, without them into the end of the file; both must count as empty.
  for (const std::string others : {"", "EE"}) {
    givenKinds(repeated("A", 20) + others);
    const int beepsBefore = beeps();
    EXPECT_EQ(rowAfter("pgdn f3 enter pgdn pgup"), "");
    EXPECT_THAT(lastScreen(), Not(ContainsRegex("[0-9][0-9]")));
    EXPECT_EQ(beeps() - beepsBefore, 2);
    EXPECT_EQ(enabledButtons(), "F1=F2=F3=");
    // The blank page must not cost the active view its place: its second page starts at entry 16.
    EXPECT_EQ(rowAfter("pgdn f3 enter f1"), "16");
  }
}

TEST_F(ProtocolViewer, NothingToShowGivesTheNotice) {
  const auto expectNotice = [&] {
    EXPECT_EQ(view("enter"), u"before");
    EXPECT_THAT(lastScreen(), HasSubstr(kNoData));
  };
  // Three ways to have no active run: no file, a file with other kinds, and an empty file.
  expectNotice();
  givenKinds("0D");
  expectNotice();
  givenKinds("");
  expectNotice();
  EXPECT_THAT(lastScreen(), HasSubstr("9/9"));

  givenKinds("AAA");
  // A failure of the fourth file call still ends in the notice, with other numbers in it; failures
  // of later calls are shown as errors in the next test.
  planFault({.among = Call::keyedFile, .nth = 4});
  expectNotice();
  EXPECT_THAT(lastScreen(), HasSubstr("11/2"));
}

TEST_F(ProtocolViewer, FailuresAreReported) {
  givenKinds("AAA");
  // A file status is shown with 100 added, so 30 becomes 130. Status 85 is the exception and keeps
  // its number.
  const std::pair<platform::Fault, ShownError> cases[] = {
      {{.status = 30}, {130, 403105010, 0, 204}},
      {{.status = 85}, {85, 403105010, 0, 199}},
      {{.nth = 2, .error = 57}, {57, 403105060, 13100}},
      {{.among = Call::keyedFile, .nth = 7}, {102, 403105060, 11000, 583}},
      {{.among = Call::keyedFile, .nth = 9}, {102, 403105060, 13000, 583}}};
  for (const auto& [fault, error] : cases) {
    planFault(fault);
    EXPECT_EQ(view("enter"), u"before");
    EXPECT_THAT(errorsShown(), ElementsAre(error));
    // The text about the buttons must appear for 85 and be absent in the other cases, hence the
    // comparison of two truths.
    EXPECT_EQ(lastScreen().find("Keine Knöpfe") != std::string::npos, error.number == 85);
  }
}

TEST_F(ProtocolViewer, AnOpenFailureReportsNoLabelOfAnEarlierCall) {
  givenKinds("A");
  B_Array<B_String> parameter(0, 1);
  B_String key;
  press("esc");
  // This earlier call runs before the fault is planned, so it is not hit itself. A label it left
  // behind would replace the 0 expected below.
  P_hisztausch(3, 10, parameter, key);
  planFault({.status = 30});
  EXPECT_EQ(view("enter"), u"before");
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{130, 403105010, 0, 204}));
}

TEST_F(ProtocolViewer, TheHostMayRunItOnItsOwnOpenFile) {
  givenKinds("AA");
  ASSERT_EQ(P_prgstan0_oeffnen(), 0);
  B_String key;
  press("down f10");
  // This entry works on the file its caller has opened, and the caller closes it afterwards.
  P_hiprgst0_steuer(1, 3, key, {});
  EXPECT_EQ(highlights().back(), "02");
  P_prgstan0_close();
}

TEST_F(ProtocolViewer, WithoutWindowButtonsTheLabelsShowTheState) {
  B_Array<button> buttons(1, 8);
  // Only buttons 6 to 8 get a place, side by side and 40 wide: 240 to 279, 280 to 319 and 320 to
  // 359.
  for (int n = 6; n <= 8; ++n) buttons(n).rect = ShortRect::of({n * 40, 100, n * 40 + 39, 115});
  const auto labels = B_Array<B_String>::from(0, {u"", u"one", u"two", u"six"});
  // The cases run on one screen, so a label has to be wiped as well as drawn: "one" goes in view 2
  // and is back in view 7, where "two" goes.
  const std::pair<short, std::string> cases[] = {
      {1, "^ +one +two +six"}, {2, "^ +two +six"}, {7, "^ +one +six"}};
  for (const auto& [view, shown] : cases) {
    P_hiprgst0_knopfanaus(view, labels, buttons, 0);
    EXPECT_THAT(screenNow(), ContainsRegex(shown));
  }
}

class SearchPopup : public LibraryTest {
 protected:
  std::pair<B_String, B_String> ask(const std::string& keys) {
    press(keys);
    std::pair<B_String, B_String> result{u"before", u""};
    P_hiprgst0_auswahl(result.first, result.second);
    EXPECT_EQ(context().GetBereichI()(5), 0);
    // The covered screen is kept in a file in this folder while the popup is open, and however the
    // popup ends, that file must be gone.
    EXPECT_TRUE(std::filesystem::is_empty(fileNamed("../bild")));
    return result;
  }

  std::vector<std::uint32_t> pixels() {
    // Copied, so that later drawing cannot change a picture taken before.
    const auto shown = layer().canvas().pixels();
    return {shown.begin(), shown.end()};
  }
};

TEST_F(SearchPopup, GivesTheEditedTextOrKeepsTheOldOne) {
  // The field takes 12 characters and is returned padded with blanks, so an untouched field gives
  // 12 blanks and not the old text. In the third case acx becomes ac, then abc, bc and finally
  // bcd. In the fourth the thirteenth digit and the x find no room.
  const std::tuple<std::string, std::string, B_String> cases[] = {
      {"enter", "            ", u"WEITER"},
      {"type:Müller tab up pgdn 2 f1", "Müller2     ", u"WEITER"},
      {"type:acx backspace left b home delete end d f10", "bcd         ", u"WEITER"},
      {"backspace type:1234567890123 home x click:Weiter", "123456789012", u"WEITER"},
      {"a ■ right b enter", "a b         ", u"WEITER"},
      {"a esc", "before", u"ESC"},
      {"a click:Abbruch", "before", u"ESC"},
      {"a alt+f4", "before", u"AF4"}};
  for (const auto& [keys, text, key] : cases) {
    EXPECT_EQ(ask(keys), std::pair(fromUtf8(text), key)) << keys;
  }
  EXPECT_EQ(beeps(), 3);
  EXPECT_THAT(lastScreen(), HasSubstr("\n" + std::string(16, ' ') + "Ab Auftrag:        [a" +
                                      std::string(11, ' ') + "]"));
}

TEST_F(SearchPopup, TheScreenComesBackWhateverTheUserCodeIs) {
  layer().Gr_TextOut({200, 100}, u"beneath", platform::kInk, platform::kPaper, 14);
  const auto before = std::pair(pixels(), screenNow());
  // The user code becomes part of the file name, so slash, backslash and colon are each replaced
  // by an underscore.
  context().GetBereichS()(9) = u"../a\\b:";
  // Were the name any other, this file would still be there afterwards.
  givenFile("../bild/.._a_b_27.PCT", "left by a crash");
  ask("esc");
  EXPECT_THAT(lastScreen(), Not(HasSubstr("beneath")));
  // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print the pixels.
  EXPECT_TRUE(std::pair(pixels(), screenNow()) == before);
}

TEST_F(SearchPopup, AnErrorCancelsAndEmptiesTheText) {
  planFault({.among = Call::text, .error = 53});
  // Unlike an esc from the user, which keeps the old text, an error empties it.
  EXPECT_EQ(ask("enter"), std::pair(B_String(), B_String(u"ESC")));
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{53, 403104020, 0}));
}

}  // namespace
}  // namespace z6hi
