/*
 * Feeds P_hivz0 scripted service replies and checks the two strings it passes back: ENTER plus the
 * key as text, or ESC with the result untouched.
 */
#include "Z6Hi/system/workstation_choice.h"

#include "tests/support/LibraryTest.h"
#include "tests/support/ScriptedService.h"

namespace z6hi {
namespace {

class WorkstationChoice : public LibraryTest {
 protected:
  static ItemPlan resultData(const ItemPlans& values) {
    return node(u"result_data", {node(u"arbeitsplatzbelegung", values)});
  }

  std::vector<B_String> choose(const ItemPlans& reply) {
    service.reply = reply;
    B_String key;
    // Seeded with a marker so that a cancel can be shown to leave the caller's value alone.
    B_String result = u"before";
    P_hivz0(0, 0, 0, key, result, 0);
    return {key, result};
  }

  ScriptedService service{u"ZCS32", u"STDVW_CHOOSE_ARBEITSPLATZ"};
};

TEST_F(WorkstationChoice, TheReplyAloneDecides) {
  // With done false, ENTER must still come back, so the outcome cannot hinge on this flag.
  service.done = false;
  for (const auto& [number, digits] : {std::pair{0, u"0"}, {123456, u"123456"}, {-7, u"-7"}}) {
    EXPECT_THAT(choose({item(u"okfail", true), resultData({item(u"key", number)})}),
                ElementsAre(u"ENTER", digits));
  }
  EXPECT_EQ(service.request, "request{}");
  EXPECT_EQ(service.parent, 0);
}

TEST_F(WorkstationChoice, AnythingButAWholeReplyIsASilentCancel) {
  const ItemPlan twelve = resultData({item(u"key", 12)});
  // In order: empty reply, okfail absent, okfail false, no result_data, and key present as a node
  // without a value.
  for (const ItemPlans& reply : {ItemPlans(),
                                 {twelve},
                                 {item(u"okfail", false), twelve},
                                 {item(u"okfail", true)},
                                 {item(u"okfail", true), resultData({node(u"key")})}}) {
    EXPECT_THAT(choose(reply), ElementsAre(u"ESC", u"before"));
  }
}

}  // namespace
}  // namespace z6hi
