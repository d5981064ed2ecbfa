// The paged lists of profiles, and their row sketches.
#include "Z6Hi/common/context.h"
#include "Z6Hi/profiles/HIPRFQU.h"
#include "platform/services/sketch_service.h"
#include "tests/support/PagedHelpTest.h"

namespace z6hi {
namespace {

// Runs each help through one common call. The arguments are members that a test sets beforehand,
// and the help may change the ones it takes by reference, such as flag.
class ProfileLists : public PagedHelpTest {
 protected:
  ProfileLists() {
    platform::registerSketch(u"LINE", {.width = 100, .height = 60, .figures = {{1, 0, 0, 100, 0}}});
  }

  // Selector is deduced from the help alone, so that a plain 52 or u"FL" converts to the type that
  // the help expects.
  template <class Selector>
  Help open(B_String (*help)(const B_String&, const Selector&, const B_String&, short&, short&,
                             const short&, const short&, short&),
            std::type_identity_t<Selector> selector) {
    // The help and the selector are copied because the lambda outlives this call. The members are
    // read through this only when it runs, so changes made after open() still count.
    return [=, this] { return help(u"G1 ", selector, current, x, y, rows, typed, flag); };
  }

  // The rows that show a sketch after these keys.
  std::vector<int> sketchedRows(const std::string& keys, const Help& help) {
    play(keys, [&] {
      // An error while sketching leaves flag at 0, so each run starts it at 1 again.
      flag = 1;
      return help();
    });
    std::vector<int> found;
    for (int row = 1; row <= rows; ++row) {
      if (hasSketch(row)) found.push_back(row);
    }
    // The pixels are read while the dialog is still up; only then may it go.
    layer().RemoveDialog();
    return found;
  }

  // Looks down one column of pixels inside the sketch area, at x 204. Row 3 starts at 76 + 32 =
  // 108, so 109 to 121 are tested, and a horizontal line is found at whatever height it lies.
  bool hasSketch(int row) {
    const int top = 76 + 16 * (row - 1);
    for (int dy = 1; dy <= 13; ++dy) {
      if (!isPainted({103 + 96 + 5, top + dy}, colour(Colour::background))) return true;
    }
    return false;
  }
};

TEST_F(ProfileLists, TheIdentifierSelectsMainRecordsAndTitle) {
  const struct {
    decltype(&F_f1pq_holz) help;
    const char* file;
    short identifier;
    const char* title;
    std::int32_t errorLine;
  } cases[] = {{F_f1pq_holz, "G13.SH3", 122, "Querschnitte Schiebetüren", 405007050},
               {F_f1eckvb_holz, "G11.SH1", 502, "Eckverbindungen Blendrahmen", 405007080},
               {F_f1pl_holz, "G12.SH2", 51, "Pfostenprofile", 405007030}};
  for (const auto& c : cases) {
    // BEFORE and BEHIND enclose the wanted kind and must not be listed. The second record of A,
    // numbered 1, is no main record and gives no row of its own.
    givenProfiles(c.file, {{7, u"BEFORE"},
                           {c.identifier, u"A"},
                           {c.identifier, u"A", u"", 1},
                           {c.identifier, u"B", u"Text"},
                           {600, u"BEHIND"}});
    typed = 1;
    EXPECT_THAT(listed(open(c.help, c.identifier)), ElementsAre("A", "B"));
    EXPECT_THAT(lastScreen(), HasSubstr(c.title));
    // With 2 the cursor opens on the second record instead of the first.
    typed = 2;
    EXPECT_EQ(play("enter", open(c.help, c.identifier)), B_String(u"B").padded(11));
    EXPECT_THAT(highlights(), ElementsAre("B Text"));
    // Kind 7 has a record in the file, yet the help refuses it as an identifier.
    expectFailure(open(c.help, 7), {9, c.errorLine});
  }
}

TEST_F(ProfileLists, EachHelpReportsFaultsWithItsOwnLines) {
  for (const char* file : {"G11.SH1", "G12.SH2", "G13.SH3", "G16.SH6"}) {
    // All four files get two records of each kind, so the same data serves every wood help with
    // the identifier it accepts.
    givenProfiles(file,
                  {{52, u"A"}, {52, u"B"}, {160, u"A"}, {160, u"B"}, {500, u"A"}, {500, u"B"}});
  }
  givenKeyedFile("G11.PG1", {"1-15"}, {u"FLA", u"FLB"});
  expectRaiseLines(open(F_f1pq_holz, 52), 405007050, {2181, 2194, 2416, 2456, 2504, 2548});
  expectRaiseLines(open(F_f1pq_kunst, u"FL"), 405007060, {2674, 2688, 2908, 2948, 2996, 3040});
  expectRaiseLines(open(F_f1eckvb_holz, 500), 405007080, {286, 303, 530, 575, 628, 677});
  expectRaiseLines(open(F_f1ep_holz, u"Z"), 405007020, {871, 884, 1137, 1188, 1248, 1303});
  expectRaiseLines(open(F_f1pl_holz, 52), 405007030, {1486, 1499, 1741, 1783, 1834, 1880});
}

TEST_F(ProfileLists, OnlySomeHelpsAcceptARecordLongerThanTheirBuffer) {
  // B is one byte longer than A: for a buffer of 500, A carries 454 blanks and B 455. A just fits
  // and B is too long.
  const auto givenLengths = [&](const char* file, short identifier, int buffer) {
    givenProfiles(file, {{identifier, u"A", u"", 0, B_Space(buffer - 46)},
                         {identifier, u"B", u"", 0, B_Space(buffer - 45)}});
  };
  givenLengths("G11.SH1", 500, 500);
  EXPECT_THAT(listed(open(F_f1eckvb_holz, 500)), ElementsAre("A", "B"));
  givenLengths("G12.SH2", 12, 500);
  EXPECT_THAT(listed(open(F_f1pl_holz, 12)), ElementsAre("A", "B"));
  givenLengths("G13.SH3", 11, 500);
  // This help and the two below fail on B with status 122, while the two above list it.
  expectFailure(open(F_f1pq_holz, 11), {122, 405007050, 0, 2456});
  givenLengths("G16.SH6", 160, 400);
  expectFailure(open(F_f1ep_holz, u""), {122, 405007020, 0, 1188});
  givenKeyedFile("G11.PG1", {"1-15"},
                 {makeRecord(1600, {{1, u"FLA"}}), makeRecord(1601, {{1, u"FLB"}})});
  expectFailure(open(F_f1pq_kunst, u"FL"), {122, 405007060, 0, 2948});
  EXPECT_THAT(lastScreen(), HasSubstr("Z6Hi\\HIPRFQU.CPP"));
}

TEST_F(ProfileLists, PvcCrossSectionsPageByTheirWholeKey) {
  // Two entries share the code A and differ only in the number behind it, so paging by the code
  // alone would repeat or skip one. The keys BRX and "H X" lie outside FL.
  givenKeyedFile("G11.PG1", {"1-15"},
                 {u"BRX", u"FLA          01BLRschmal", u"FLA          02BLRbreit",
                  u"FLB          01KOPflach", u"H X"});
  // One row per page makes each page key move by one record. The third "pgdn" finds no further
  // page and stays on B.
  rows = 1;
  EXPECT_EQ(play("pgdn pgdn pgdn pgup pgup enter", open(F_f1pq_kunst, u"FL")),
            B_String(u"A").padded(11));
  EXPECT_THAT(highlights(), ElementsAre("A BLR schmal", "A BLR breit", "B KOP flach", "B KOP flach",
                                        "A BLR breit", "A BLR schmal"));
  EXPECT_THAT(lastScreen(), HasSubstr("Querschnitte Kunststoff"));

  // With the code and number of the first entry as the current text, the list opens on the second.
  current = u"A          01";
  typed = 14;
  play("esc", open(F_f1pq_kunst, u"FL"));
  EXPECT_THAT(highlights(), ElementsAre("A BLR breit"));

  // The enter answers the notice, and the current text comes back unchanged.
  EXPECT_EQ(play("enter", open(F_f1pq_kunst, u"H")), current);
  EXPECT_THAT(lastScreen(), HasSubstr(kNoFrameData));
}

TEST_F(ProfileLists, LettersSelectIdentifiersAndOneBetweenThemIsPassedOver) {
  // Z, S and G stand for kinds 160, 161 and 162; X and Y lie just outside and must not appear.
  givenProfiles("G16.SH6", {{159, u"X"}, {160, u"Z1"}, {161, u"S1"}, {162, u"G1"}, {163, u"Y"}});
  const std::pair<B_String, std::vector<std::string>> cases[] = {{u"", {"Z1", "S1", "G1"}},
                                                                 {u"z", {"Z1", "S1", "G1"}},
                                                                 {u"S", {"S1"}},
                                                                 {u"SZS", {"Z1", "S1"}},
                                                                 {u"GZ", {"Z1", "G1"}}};
  for (const auto& [letters, codes] : cases) EXPECT_EQ(listed(open(F_f1ep_holz, letters)), codes);
  EXPECT_THAT(lastScreen(), HasSubstr("Zusatzprofile Holz"));

  rows = 1;
  // S1 lies between the two chosen kinds and must be passed over in both directions.
  play("pgdn pgup esc", open(F_f1ep_holz, u"ZG"));
  EXPECT_THAT(highlights(), ElementsAre("Z1", "G1", "Z1"));
  // Only the first two entries count, so 161 in third place is still reported as wrong.
  EXPECT_EQ(F_f1ep_falschekennung(161, 2, B_Array<short>::from(1, {160, 162, 161})), -1);
}

TEST_F(ProfileLists, SketchesFollowTheirRowsFromPageToPage) {
  // A names a sketch that is not registered and E names none. Page one therefore shows sketches in
  // rows 2 and 3, and page two only in row 1, where D stands, so the old ones must have been
  // wiped.
  givenProfiles("G12.SH2", {{12, u"A", u"", 0, u"UNKNOWN"},
                            {12, u"B", u"", 0, u"LINE"},
                            {12, u"C", u"", 0, u"LINE"},
                            {12, u"D", u"", 0, u"LINE"},
                            {12, u"E"}});
  rows = 3;
  EXPECT_THAT(sketchedRows("down esc", open(F_f1pl_holz, 12)), ElementsAre(2, 3));
  EXPECT_THAT(sketchedRows("pgdn esc", open(F_f1pl_holz, 12)), ElementsAre(1));

  // In these records the name of the sketch comes nine bytes later than in G12.SH2.
  const B_String line = B_Space(9) + u"LINE";
  givenProfiles("G16.SH6",
                {{160, u"Z", u"", 0, line}, {161, u"S", u"", 0, line}, {162, u"G", u"", 0, line}});
  // The third record names the same sketch, but kind 162 gets none.
  EXPECT_THAT(sketchedRows("esc", open(F_f1ep_holz, u"")), ElementsAre(1, 2));
}

TEST_F(ProfileLists, AnErrorEndsTheSketchesButNotTheHelp) {
  B_Array<listeauftr> columns(1, 1);
  columns(1).x1 = 103;
  columns(1).y1 = 76;
  press("enter");
  // Three rows are asked for but there is only one text, so row 2 raises the error. Its area has
  // been cleared by then, row 1 was cleared before it, and row 3 at y 109 stays untouched.
  P_f1pl_skizzezeigen({}, 16, B_Array<B_String>::from(1, {u" "}), columns, 3);
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{9, 405007040}));
  EXPECT_TRUE(isPainted({199, 77}, colour(Colour::background)));
  EXPECT_TRUE(isPainted({219, 105}, colour(Colour::background)));
  EXPECT_FALSE(isPainted({199, 109}, colour(Colour::background)));

  givenProfiles("G12.SH2", {{12, u"A", u"", 0, u"LINE"}});
  planFault({.among = Call::service, .error = kDeviceError});
  // The first enter answers the error notice and the second still chooses A.
  EXPECT_EQ(play("enter enter", open(F_f1pl_holz, 12)).trim(), u"A");
  EXPECT_EQ(flag, 0);
}

TEST_F(ProfileLists, TheSketchFileStaysOpenForTheCaller) {
  B_String block;
  // Starts at a value that is neither result, so the 0 below must have been set by the failed
  // open.
  short opened = 5;
  press("enter");
  P_f1pl_oeffneskizzendatei(block, pathOf("SKIZZEN.DAT "), opened);
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{112, 405007070, 0, 1939}));
  EXPECT_EQ(opened, 0);

  givenKeyedFile("SKIZZEN.DAT", {"1-2"}, {u"AB"});
  // The blank at the end of the name does not keep the file from being found.
  P_f1pl_oeffneskizzendatei(block, pathOf("SKIZZEN.DAT "), opened);
  EXPECT_EQ(opened, -1);
  B_String noKey;
  // Closing through the caller's block succeeds only if the file was left open in it.
  EXPECT_EQ(P_btrvfar(btr::kClose, block, {}, noKey, 0).status, btr::kOk);
}

}  // namespace
}  // namespace z6hi
