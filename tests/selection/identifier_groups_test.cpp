// The list by identifier or identifier group, and the lookup for aluminium constructions.
#include "Z6Hi/selection/HIPRFFLS.h"
#include "Z6Hi/selection/HIPRFHAL.h"
#include "tests/support/PagedHelpTest.h"

namespace z6hi {
namespace {

// The second number of each error this help reports, whether the cause is a bad argument, the file
// or a long record.
constexpr std::int32_t kLine = 405006020;

class IdentifierHelp : public PagedHelpTest {
 protected:
  // The group carries a trailing blank that must not get into the file name: "G1 " still has to
  // open G1X.ROL.
  Help help(short identifier, const B_String& material = u"H") {
    return [=, this] {
      return F_f1at_holz(identifier, material, u"G1 ", current, x, y, rows, typed, flag);
    };
  }
};

TEST_F(IdentifierHelp, ListsTheUnmarkedMainRecordsOfAnIdentifierOrGroup) {
  givenProfiles("STD.XH0", {{152, u"BANK"},
                            {200, u"A"},
                            {200, u"B"},
                            {200, u"SUB", u"", 1},
                            {.kind = 201, .code = u"MARKED", .mark = u"*"},
                            {204, u"A204"},
                            {210, u"A210"},
                            {211, u"A211"},
                            {212, u"A212"}});
  // A number of four digits stands for a group of identifiers. 2000 joins 200 to 204, passing over
  // SUB and MARKED; 2100 joins 210 and 211. 212 is not part of that group and has its own title,
  // so it has to be asked for directly.
  const struct {
    short identifier;
    const char* title;
    std::vector<std::string> rows;
  } cases[] = {{152, "Fensterbänke", {"BANK"}},
               {200, "Aufsatzkästen", {"A", "B"}},
               {212, "Führungsschienen", {"A212"}},
               {2000, "Rollladenkästen", {"A", "B", "A204"}},
               {2100, "Rollladenpanzer", {"A210", "A211"}}};
  for (const auto& c : cases) {
    EXPECT_EQ(listed(help(c.identifier)), c.rows);
    EXPECT_THAT(lastScreen(), HasSubstr(c.title));
  }

  // With this setting the list opens on the second row instead of the first, so A is left out.
  typed = 3;
  EXPECT_THAT(listed(help(2000)), ElementsAre("B", "A204"));
}

TEST_F(IdentifierHelp, TheMaterialSelectsTheFileAndTheTitleOf401) {
  givenProfiles("STD.XH0", {{401, u"SHARED"}});
  givenProfiles("G1X.ROL", {{152, u"BANK"}, {401, u"OWN"}});
  // A small h selects the shared file STD.XH0 and k the file of the group. The choice comes back
  // padded to the 11 characters of a code.
  EXPECT_EQ(play("enter", help(401, u"h")), B_String(u"SHARED").padded(11));
  EXPECT_THAT(lastScreen(), HasSubstr("Zubehör Holz"));
  EXPECT_EQ(play("enter", help(401, u"k")).trim(), u"OWN");
  EXPECT_THAT(lastScreen(), HasSubstr("Zubehör Kunststoff"));
  // "HA" begins with H but reads the group's file: BANK of kind 152 exists only there.
  EXPECT_EQ(play("enter", help(152, u"HA")).trim(), u"BANK");

  // An empty material and an identifier outside the known ones both end in error 9. 205 is refused
  // although its neighbour 204 belongs to group 2000.
  expectFailure(help(401, u""), {9, kLine});
  expectFailure(help(205), {9, kLine});
}

TEST_F(IdentifierHelp, ReportsFaultsAndOverlongRecords) {
  // The 955 blanks make the record of kind 220 longer than the buffer, which gives error 122 at
  // 603. The file is then written again without it for the raise lines, where 603 comes up once
  // more.
  givenProfiles("STD.XH0", {{152, u"A"}, {152, u"B"}, {220, u"LONG", u"", 0, B_Space(955)}});
  expectFailure(help(220), {122, kLine, 0, 603});
  givenProfiles("STD.XH0", {{152, u"A"}, {152, u"B"}});
  expectRaiseLines(help(152), kLine, {363, 384, 603, 645, 695, 741});
}

TEST_F(IdentifierHelp, TheIdentifierTestLooksAtCountElements) {
  // 202 is the third element: a count of 3 finds it (0), a count of 2 ends before it (-1). With a
  // count of 0 even the first element is not looked at.
  const auto identifiers = B_Array<short>::from(1, {200, 201, 202});
  EXPECT_EQ(F_f1at_falschekennung(202, 3, identifiers), 0);
  EXPECT_EQ(F_f1at_falschekennung(202, 2, identifiers), -1);
  EXPECT_EQ(F_f1at_falschekennung(200, 0, identifiers), -1);
}

using AluminiumLookup = LibraryTest;

TEST_F(AluminiumLookup, ReturnsTheFieldOfTheIdentifierOrLeavesTheResult) {
  // The first 46 bytes are cut off because givenProfiles writes the record's own fields there. The
  // texts thus end up at 91 and 199 of the stored record, as the lookup expects. The DK record is
  // also shorter than the ST record, and both must be readable.
  const B_String data = makeRecord(1100, {{91, u"AT 91"}, {199, u"AT 199"}}).midB(47);
  givenProfiles("G14.SH4", {{25, u"DK", u"", 0, data.leftB(200)}, {30, u"ST", u"", 0, data}});
  const struct {
    B_String group, system;
    bool found;
    B_String result;
  } cases[] = {{u" G1 ", u"DK         ", true, u"AT 91      "},
               {u"G1", u"ST         ", true, u"AT 199     "},
               {u"G1", u"DK", false, u"ALT"},
               {u"G2", u"DK         ", false, u"ALT"}};
  for (const auto& c : cases) {
    // The preset text shows that a failed lookup leaves the result alone. The system must be
    // padded to 11 characters: "DK" without blanks is not found, whereas blanks around the group
    // do no harm.
    B_String result = u"ALT";
    EXPECT_EQ(HIPRFFLS_FluegelSystemAluLesen(c.group, c.system, result), c.found);
    EXPECT_EQ(result, c.result);
  }
}

}  // namespace
}  // namespace z6hi
