/*
 * Tests the choice of price lists, price groups and wood kinds, which is done by a service whose
 * replies are scripted here. Each test sets the reply, calls the routine, and compares the request
 * sent and the names taken over. The names and the key are passed in and out, so a value that the
 * reply lacks keeps what it held before.
 */
#include "Z6Hi/commercial/material_prices.h"

#include "tests/support/LibraryTest.h"
#include "tests/support/ScriptedService.h"

namespace z6hi {
namespace {

class MaterialPrices : public LibraryTest {
 protected:
  // Puts the names under the node where the routines look for the result.
  static ItemPlans entry(const ItemPlans& names) { return {node(u"Server_matpreis", names)}; }
  std::vector<B_String> outputs() const { return {shortName, longName, key}; }

  ScriptedService woodKinds{u"tarifo32", u"ChooseHolzart"};
  // A single blank counts as no short name: the key becomes ENTER after a call only if the short
  // name then holds more than that.
  B_String shortName = u" ";
  B_String longName = u"long";
  B_String key = u"key";
};

TEST_F(MaterialPrices, APriceListIsChosenUnderTheMainWindow) {
  ScriptedService lists(u"tarifo32", u"ChooseMatpreis");
  lists.reply = entry({item(u"Kurzbez", u"HANDEL ")});
  // With a dialog on top, the parent compared below shows that the main window is used and not the
  // topmost one.
  layer().openDialog({0, 0, 9, 9});
  P_Himatpr_ChooseMaterialpreisliste(shortName);
  EXPECT_EQ(lists.request, "Server_matpreis{}");
  EXPECT_EQ(lists.parent, ZLayer::GetMainWindowNNA());
  EXPECT_EQ(shortName, u"HANDEL ");

  planFault({.among = Call::service, .error = 7});
  expectEscaping(7, 403049114, [&] { P_Himatpr_ChooseMaterialpreisliste(shortName); });
}

TEST_F(MaterialPrices, EachNameIsTakenOnItsOwn) {
  ScriptedService groups(u"tarifo32", u"ChoosePreisgruppe");
  groups.reply = entry({item(u"Langbez", u"Lasur")});
  P_showf1boxanstricharten(u"STD  ", shortName, longName, 0, 0, key);
  EXPECT_EQ(groups.request, "Server_matpreis{Matpreis='STD  '}");
  EXPECT_THAT(outputs(), ElementsAre(u" ", u"Lasur", u"key"));

  // This reply has no long name, so "Lasur" from the call before stays.
  groups.reply = entry({item(u"Kurzbez", u"LA")});
  P_showf1boxanstricharten(u"STD", shortName, longName, 0, 0, key);
  EXPECT_THAT(outputs(), ElementsAre(u"LA", u"Lasur", u"ENTER"));
}

TEST_F(MaterialPrices, WithoutAResultOnlyAnEarlierShortNameEndsInEnter) {
  woodKinds.reply = entry({item(u"Kurzbez", u"KI"), item(u"Langbez", u"Kiefer")});
  woodKinds.done = false;
  P_showf1boxholzarten(u"STD", shortName, longName, 0, 0, key);
  EXPECT_THAT(outputs(), ElementsAre(u" ", u"long", u"key"));

  woodKinds.done = true;
  // The reply still offers KI, but a failure makes it count for nothing. The earlier EI stays and
  // is enough for ENTER.
  woodKinds.failure = u"not shown";
  shortName = u"EI";
  P_showf1boxholzarten(u"STD", shortName, longName, 0, 0, key);
  EXPECT_THAT(outputs(), ElementsAre(u"EI", u"long", u"ENTER"));
}

}  // namespace
}  // namespace z6hi
