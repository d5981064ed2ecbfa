#include "Z6Hi/system/workstation_choice.h"

#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/service_call.h"

namespace z6hi {

void P_hivz0(const short& /*spare1*/, const short& /*spare2*/, const short& /*spare3*/,
             B_String& key, B_String& result, const short& /*spare4*/) {
  constexpr WindowHandle kNoParent = 0;
  key = u"ESC";
  Z_Error errors;
  // This service tells the outcome in its reply, so the result is not checked as the others' are.
  const ExchangeTree tree = ZGetQ7ForeignService()->CallService(
      u"ZCS32", u"STDVW_CHOOSE_ARBEITSPLATZ", Z_ExchangeItemClass(u"request"), kNoParent, errors);
  const ReplyItem reply(tree.get());
  if (!reply[u"okfail"].flag().value_or(false)) return;
  if (const auto number = reply[u"result_data"][u"arbeitsplatzbelegung"][u"key"].number()) {
    result = digitsOf(*number);
    key = u"ENTER";
  }
}

}  // namespace z6hi
