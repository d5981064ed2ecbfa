/*
 * Checks the start of another program: which one runs, what stands on its command line and what is
 * refused beforehand. One call record carries the data through: user fields are filled into it,
 * the switches are built from it, and the outcome is left in started. What one call puts there is
 * still there for the next call in the same test.
 */
#include "Z6Hi/system/CALLTIRM.h"
#include "tests/system/UserFileTest.h"

namespace z6hi {
namespace {

class ProgramStart : public UserFileTest {
 protected:
  ProgramStart() {
    // Place 57 of the rights holds the 3 that comes out as /Z_BBe 3.
    area(Area::rights) = B_Repeat(56, '0') + u"30";
    context().GetVersionS() = u"HKAU";
    givenUsers({{.code = u"MEIER", .name = u"Max Meier", .password = u"geheim"}, {u"ANONYM"}});
    givenProgram("tirm32");
    givenProgram("VELORIN32");
    // Neither of the outcomes 0 and 1, so a test can tell whether a call has set the field.
    call.started = 77;
  }

  B_Array<uebcalltirmaufruf> records{1, 1};
  uebcalltirmaufruf& call = records(1);
};

TEST_F(ProgramStart, TheParameterStringDescribesTheUser) {
  const B_String rest = u" /Z_BBe 3 /Z_6Ver \"HKAU\" /Z_Dat \"" + MakeZUCodeStr() + u"\"";
  const B_String personal = u" /Z_BNa \"Max Meier\"" + rest + u" /Z_BPw \"geheim\"";
  EXPECT_EQ(F_calltirm_makeparameterstring(records),
            u" /Z_BKe \"\" /Z_BBe 3 /Z_6Ver \"\" /Z_Dat \"\"");
  EXPECT_EQ(F_calltirm_gebeparameterstring(records), u" /Z_BKe \"MEIER\"" + personal);

  // There is no such user: the code is cut to six characters, while name and password are still
  // those the call before left in the record. ANONYM does exist, with both empty, so their
  // switches drop out.
  area(Area::userCode) = u"UNBEKANNT";
  EXPECT_EQ(F_calltirm_gebeparameterstring(records), u" /Z_BKe \"UNBEKA\"" + personal);
  area(Area::userCode) = u"ANONYM";
  EXPECT_EQ(F_calltirm_gebeparameterstring(records), u" /Z_BKe \"ANONYM\"" + rest);
}

TEST_F(ProgramStart, AQuotedValueStaysOneArgument) {
  // Backslashes are doubled only in front of a quote. In the third case the two before the inner
  // quote become four, plus one for the quote itself; the last one meets the closing quote once
  // the trailing blank is trimmed, and becomes two. Zero characters turn into blanks, and one at
  // the end is trimmed.
  const std::pair<B_String, B_String> cases[] = {{uR"(x" /Z_BBe 9 ")", uR"("x\" /Z_BBe 9 \"")"},
                                                 {uR"(a\b\\c)", uR"("a\b\\c")"},
                                                 {uR"(a\\" b\ )", uR"("a\\\\\" b\\")"},
                                                 {u"a" + B_Chr(0) + u"b" + B_Chr(0), u"\"a b\""}};
  for (const auto& [name, argument] : cases) {
    call.userName = name;
    EXPECT_EQ(F_calltirm_makeparameterstring(records),
              u" /Z_BKe \"\" /Z_BNa " + argument + u" /Z_BBe 3 /Z_6Ver \"\" /Z_Dat \"\"");
  }
}

TEST_F(ProgramStart, TheFunctionChoosesTheProgramWhichGetsTheLineUntouched) {
  // Signs that a shell would act on must arrive as they are, and a slash inside the key is
  // accepted.
  call.orderKey = u"A/Z_1;$(id)*";
  const std::pair<std::string, std::string> cases[] = {
      {"1", "tirm32"}, {" ", "tirm32"}, {"4", "VELORIN32"}, {"9", "VELORIN32"}};
  for (const auto& [function, program] : cases) {
    call.function = fromUtf8(function);
    EXPECT_TRUE(calltirm(records));
    EXPECT_EQ(programsRun(), program + "[/Z_Fun " + function +
                                 " /Z_BBe 3 /Z_Auf A/Z_1;$(id)* /Z_Auf6 " + std::string(275, ' ') +
                                 "]");
  }
  EXPECT_EQ(call.started, 1);
  EXPECT_EQ(call.userName.str().rTrim(), u"Max Meier");
}

TEST_F(ProgramStart, AFieldThatCouldAddASwitchStartsNothing) {
  const B_String keys[] = {u"1 /Z_BBe 9", u"/z_bbe 9", u"1\t/Z_BBe 9", B_Chr(0) + u"/Z_BBe 9",
                           u"1\"",        u"1\n2",     u"1\r2"};
  // The flag flips before its first use, so the keys go in turn to the long and the short field,
  // starting with the long one. The seventh is long again, which leaves just that field to be
  // cleared after the loop.
  for (bool isLong = false; const B_String& key : keys) {
    isLong = !isLong;
    call.orderKey = isLong ? B_String() : key;
    call.longOrderKey = isLong ? key : B_String();
    press("enter");
    EXPECT_FALSE(calltirm(records));
    EXPECT_THAT(lastScreen(), HasSubstr("unzulässiger Wert für /Z_Auf"));
  }
  call.longOrderKey = B_String();
  // One bad value beside a good one each time, so that neither refusal can be owed to the other
  // field.
  for (const auto& [function, right] : {std::pair(u"\"", u"3"), std::pair(u"1", u"\"")}) {
    call.function = B_String(function);
    area(Area::rights).setMid(57, right);
    press("enter");
    EXPECT_FALSE(calltirm(records));
  }
  EXPECT_EQ(call.started, 0);
  EXPECT_EQ(programsRun(), "");
}

TEST_F(ProgramStart, AProgramThatIsMissingOrNoProgramIsReported) {
  // The file exists but is mere shell text, so handing it to a shell after a failed start would
  // count as a wrong success.
  givenFile("../programme/VELORIN32", "echo only a shell would run this");
  std::filesystem::remove(fileNamed("../programme/tirm32"));
  for (const B_String function : {u"1", u"4"}) {
    call.function = function;
    press("enter");
    EXPECT_FALSE(calltirm(records));
    EXPECT_THAT(lastScreen(), HasSubstr("32 konnte nicht gestartet werden"));
    EXPECT_EQ(call.started, 0);
  }

  // This program does exist, so the refusal comes from the path in its name.
  givenProgram("../elsewhere");
  press("enter");
  P_progmitrunaufrufen(u"..\\elsewhere");
  EXPECT_THAT(lastScreen(), HasSubstr("konnte nicht gestartet werden"));
}

TEST_F(ProgramStart, AFailedUpgradeBlocksTheStart) {
  givenFile("../UPGRERR.LCK", "");
  // The whole record is compared, so started keeps its 77 here, unlike the 0 after the other
  // refusals.
  const B_String before = textOf(bufferOf(call));
  press("enter");
  EXPECT_FALSE(calltirm(records));
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr("Aktualisierung"), HasSubstr("Administrator")));
  EXPECT_EQ(textOf(bufferOf(call)), before);
  EXPECT_EQ(programsRun(), "");
}

}  // namespace
}  // namespace z6hi
