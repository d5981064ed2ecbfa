#include "host/stand_ins/stand_ins.h"

#include "Z6Hi/commercial/material_prices.h"
#include "Z6Hi/construction/HIBERMOD.h"
#include "Z6Hi/construction/fittings_server.h"
#include "Z6Hi/system/workstation_choice.h"
#include "host/samples/sample_data.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

class StandIns : public LibraryTest {
 protected:
  StandIns() {
    // The data lands one level above the test's own folder, hence the "../dienste" path in the
    // failure test.
    host::writeSampleData(fileNamed(".."));
    host::registerStandIns();
  }

  B_String key;
  B_String code;
  B_String name;
};

TEST_F(StandIns, TheFittingsServerLeadsFromATemplateToTheTextOfAValue) {
  press("end enter");
  // The list opens on HS-300; End moves to PSK-160 and Enter takes it.
  P_hibsch01(u"SCHIEBE", 0, 0, key, {}, code, false);
  EXPECT_THAT(highlights(), ElementsAre(HasSubstr("HS-300"), HasSubstr("PSK-160")));

  B_String parameter;
  B_String maker;
  press("enter");
  P_hilfe_fitserver_ParNames(u"TURM", code, key, name, parameter, maker);
  EXPECT_EQ(maker + u" " + parameter, u"TURM FARBE");
  press("end enter");
  P_hilfe_fitserver_ParValues(maker, parameter, key, name, code);
  EXPECT_EQ(layer().dialogCount(), 0);

  GetParameterName({}, {}, {}, parameter, name);
  EXPECT_EQ(name, u"Farbe der Abdeckkappen");
  GetParameterValue(maker, parameter, code, name);
  EXPECT_EQ(name, fromUtf8("weiß"));
  // `name` still holds "weiß" here, so the empty result proves that a failed search clears it.
  GetParameterValue(u"ANKER", parameter, code, name);
  EXPECT_EQ(name, u"");
}

TEST_F(StandIns, TheOtherServicesAnswerFromTheSampleData) {
  B_String priceList;
  press("enter end enter");
  P_Himatpr_ChooseMaterialpreisliste(priceList);
  P_showf1boxholzarten(priceList, code, name, 0, 0, key);
  EXPECT_EQ(priceList + u" " + code + u" " + name, u"HANDEL KI Kiefer");
  press("enter");
  P_showf1boxanstricharten(u"UNKNOWN", code, name, 0, 0, key);
  EXPECT_THAT(lastScreen(), HasSubstr(kNoData));

  // Enter ends the first call and Esc the second, after which `code` still reads 22.
  press("pgdn end enter esc");
  P_hivz0(0, 0, 0, key, code, 0);
  P_hivz0(0, 0, 0, key, code, 0);
  EXPECT_EQ(key + u" " + code, u"ESC 22");

  short mode = 0;
  short flag = 0;
  B_String block;
  press("pgdn end enter");
  P_hibermod01(key, code, u"F", mode, 3, 3, block, flag);
  EXPECT_EQ(code, u"F019");
}

TEST_F(StandIns, AMissingOrDamagedFileIsAFailedExchange) {
  const std::string file = "../dienste/BESCHLAG.BTR";
  const auto expectFailure = [&] {
    press("enter");
    P_hibsch01(u"TURM", 0, 0, key, {}, code, true);
    EXPECT_THAT(lastScreen(), HasSubstr("FITSERVER32 kann seine Daten nicht lesen"));
  };
  std::filesystem::remove(fileNamed(file));
  expectFailure();
  for (const char* content : {"", "no keyed file"}) {
    givenFile(file, content);
    expectFailure();
  }
  // `key` was never filled, so none of the three failures wrote to it.
  EXPECT_EQ(key, u"");
}

}  // namespace
}  // namespace z6hi
