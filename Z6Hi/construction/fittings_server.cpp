/*
 * Turns each help into one request to the fittings server and copies texts of the reply into the
 * caller's strings. Each procedure builds an Exchange, adds its own keys to request() and then
 * makes the one call. What call() returns looks into the reply that the Exchange holds, so the
 * Exchange is a named variable that outlives it. Success is judged by copyTextTo: where there is a
 * `key`, it becomes "ENTER" only if the decisive text was copied.
 */
#include "Z6Hi/construction/fittings_server.h"

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/service_call.h"
#include "Z6Hi/construction/HISRVERR.h"
#include "platform/services/language.h"

namespace z6hi {
namespace {

constexpr std::int32_t kErrorLine = 403008000;

// One exchange with the server. The request begins as all of them do.
class Exchange {
 public:
  Exchange() {
    request_.AddValue(u"Version", std::int16_t{1});
    request_.AddValue(u"Lang", ZGetLanguageSettings()->GetLanguageCode());
  }

  Z_ExchangeItemClass& request() { return request_; }

  // The data of the reply, valid for as long as the exchange lives.
  ReplyItem call(const B_String& method) {
    const WindowHandle parent = context().GetZLayer()->GetAktWindowNNA();
    Z_Error errors;
    reply_ = callService(u"FITSERVER32", method, request_, parent, errors);
    // The callers are not told of a failure; they go by the texts they can copy.
    if (reply_.failed) P_hisrverr(errors, method);
    return reply_[u"service_data"];
  }

 private:
  Z_ExchangeItemClass request_{u"IParams"};
  ServiceReply reply_;
};

void addKey(Z_ExchangeNode& parent, const B_String& name, const B_String& maker,
            const B_String& key) {
  auto& node = parent.AddItem<Z_ExchangeItemClass>(name);
  node.AddValue(u"FMKey", maker);
  node.AddValue(u"Key", key);
}

void addParameterKey(Z_ExchangeNode& parent, const B_String& maker, const B_String& key) {
  // An empty maker is sent as "-" in parameter keys only; P_hilfe_fitserver_ParNames sends its
  // maker as it is.
  addKey(parent, u"PNKey", maker.empty() ? u"-" : maker, key);
}

}  // namespace

void P_hibsch01(const B_String& makerOrGroup, const short& /*spare1*/, const short& /*spare2*/,
                B_String& key, const B_String& /*spare3*/, B_String& templateKey, bool byMaker) {
  const ErrorLine line{kErrorLine};
  Exchange exchange;
  exchange.request().AddValue(byMaker ? u"FMKey" : u"FGKey", makerOrGroup);
  const auto templates = exchange.call(u"GetFittingTempl_XML")[u"FTProp_List"].elements();
  // Only the first template of the list counts, and an empty list has to be ruled out before
  // front().
  if (!templates.empty() && templates.front()[u"Key"].copyTextTo(templateKey)) key = u"ENTER";
}

void P_hilfe_fitserver_ParNames(const B_String& maker, const B_String& templateKey, B_String& key,
                                B_String& name, B_String& parameterKey, B_String& parameterMaker) {
  const ErrorLine line{kErrorLine};
  // Emptied before the request is built, so neither `maker` nor `templateKey` may be the same
  // string as one of these.
  name = parameterKey = parameterMaker = {};
  Exchange exchange;
  // Without a template the maker stands directly in the request; with one it goes into the FTKey
  // node beside the key.
  if (templateKey.empty()) {
    exchange.request().AddValue(u"FMKey", maker);
  } else {
    addKey(exchange.request(), u"FTKey", maker, templateKey);
  }
  const ReplyItem data = exchange.call(u"GetParNames_XML");
  data[u"Key"].copyTextTo(parameterKey);
  data[u"FMKey"].copyTextTo(parameterMaker);
  // The name decides: a reply with keys but no name leaves `key` alone.
  if (data[u"Name"].copyTextTo(name)) key = u"ENTER";
}

void P_hilfe_fitserver_ParValues(const B_String& maker, const B_String& parameterKey, B_String& key,
                                 B_String& name, B_String& valueKey) {
  const ErrorLine line{kErrorLine};
  name = valueKey = {};
  Exchange exchange;
  addParameterKey(exchange.request(), maker, parameterKey);
  const ReplyItem data = exchange.call(u"GetParValues_XML");
  data[u"Key"].copyTextTo(valueKey);
  if (data[u"Name"].copyTextTo(name)) key = u"ENTER";
}

void GetParameterName(const B_String& /*spare1*/, const B_String& /*spare2*/, const B_String& maker,
                      const B_String& parameterKey, B_String& name) {
  const ErrorLine line{kErrorLine};
  name = {};
  Exchange exchange;
  auto& list = exchange.request().AddItem<Z_ExchangeItemSequence>(u"PNKey_List");
  addParameterKey(list, maker, parameterKey);
  exchange.call(u"GetParName_Sprache_XML")[u"Name"].copyTextTo(name);
}

void GetParameterValue(const B_String& maker, const B_String& parameterKey,
                       const B_String& valueKey, B_String& text) {
  const ErrorLine line{kErrorLine};
  text = {};
  Exchange exchange;
  auto& list = exchange.request().AddItem<Z_ExchangeItemSequence>(u"ParValKey_List");
  // A value is named by its parameter and its own key, so the PNKey node and ValKey stand side by
  // side in here.
  auto& value = list.AddItem<Z_ExchangeItemClass>(u"ParValKey");
  addParameterKey(value, maker, parameterKey);
  value.AddValue(u"ValKey", valueKey);
  exchange.call(u"GetParValue_Sprache_XML")[u"ValText"].copyTextTo(text);
}

}  // namespace z6hi
