/*
 * Lets an external service run the choice dialogs for material prices and copies its answer into
 * the caller's strings. Every public procedure ends up in `ask`, which sends a request under one
 * fixed entry name; the reply is read under the same name. The paint and wood choices differ only
 * in the method they name and share `chooseInPriceList`, which adds the price list to the request.
 */
#include "Z6Hi/commercial/material_prices.h"

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/service_call.h"

namespace z6hi {
namespace {

constexpr std::int32_t kErrorLine = 403049114;
// The name of the request, and of the reply's one entry.
constexpr char16_t kEntry[] = u"Server_matpreis";

ServiceReply ask(const B_String& method, const Z_ExchangeItemClass& request) {
  // The errors collected here are dropped on return; what a caller sees of a failure is strings
  // that keep their values.
  Z_Error errors;
  return callService(u"tarifo32", method, request, ZLayer::GetMainWindowNNA(), errors);
}

void chooseInPriceList(const B_String& method, const B_String& priceList, B_String& shortName,
                       B_String& longName) {
  const ErrorLine line{kErrorLine};
  Z_ExchangeItemClass request(kEntry);
  request.AddValue(u"Matpreis", priceList);
  const ServiceReply reply = ask(method, request);
  reply[kEntry][u"Kurzbez"].copyTextTo(shortName);
  reply[kEntry][u"Langbez"].copyTextTo(longName);
}

void P_Himatpr_ChoosePreisgruppe(const B_String& priceList, B_String& shortName,
                                 B_String& longName) {
  chooseInPriceList(u"ChoosePreisgruppe", priceList, shortName, longName);
}

void P_Himatpr_ChooseHolzart(const B_String& priceList, B_String& shortName, B_String& longName) {
  chooseInPriceList(u"ChooseHolzart", priceList, shortName, longName);
}

}  // namespace

void P_Himatpr_ChooseMaterialpreisliste(B_String& shortName) {
  const ErrorLine line{kErrorLine};
  const ServiceReply reply = ask(u"ChooseMatpreis", Z_ExchangeItemClass(kEntry));
  reply[kEntry][u"Kurzbez"].copyTextTo(shortName);
}

void P_showf1boxanstricharten(const B_String& priceList, B_String& shortName, B_String& longName,
                              const short& /*y*/, const short& /*x*/, B_String& key) {
  P_Himatpr_ChoosePreisgruppe(priceList, shortName, longName);
  // `key` is left alone otherwise, so a caller that tests it has to set it beforehand.
  if (!shortName.isBlank()) key = u"ENTER";
}

void P_showf1boxholzarten(const B_String& priceList, B_String& shortName, B_String& longName,
                          const short& /*y*/, const short& /*x*/, B_String& key) {
  P_Himatpr_ChooseHolzart(priceList, shortName, longName);
  if (!shortName.isBlank()) key = u"ENTER";
}

}  // namespace z6hi
