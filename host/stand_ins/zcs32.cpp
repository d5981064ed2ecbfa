// The workstations.
#include "Z6Hi/common/numbers.h"
#include "host/stand_ins/service.h"
#include "platform/runtime/code_page.h"

namespace host::stand_ins {
namespace {

struct Workstation {
  B_FixString<4> key;  // its number, right-aligned
  B_FixString<36> name;
};
// Forty characters at two bytes each, without padding.
static_assert(sizeof(Workstation) == 80);

ServiceAnswer chooseWorkstation(Request /*request*/) {
  const auto chosen =
      chooseRecord(platform::fromUtf8("Arbeitsplätze"), readAll<Workstation>(u"ARBPLATZ.BTR"));
  ServiceAnswer answer;
  Z_ExchangeItemClass& reply = beginReply(answer);
  // okfail goes into every reply; without a choice it is false and nothing follows it.
  reply.AddValue(u"okfail", chosen.has_value());
  if (chosen) {
    // The key lies two items deep and goes out as a number: a right-aligned 12 is sent as 12,
    // without its leading blanks.
    reply.AddItem<Z_ExchangeItemClass>(u"result_data")
        .AddItem<Z_ExchangeItemClass>(u"arbeitsplatzbelegung")
        .AddValue(u"key", z6hi::roundToLong(chosen->key.str().val()));
  }
  return answer;
}

}  // namespace

void offerWorkstations() { offer(u"ZCS32", u"STDVW_CHOOSE_ARBEITSPLATZ", chooseWorkstation); }

}  // namespace host::stand_ins
