// The fittings server: the makers' templates, their parameters and the values of those.
#include "host/stand_ins/service.h"

namespace host::stand_ins {
namespace {

// Name of the entry under which the replies here carry their data.
constexpr char16_t kData[] = u"service_data";

// The record of all three files.
struct Entry {
  B_FixString<8> maker;
  B_FixString<12> owner;  // a template's fitting group, a value's parameter
  B_FixString<12> key;
  B_FixString<36> name;
};
// The fields add up to 8 + 12 + 12 + 36 = 68 characters of two bytes. Records are read straight
// into the struct, so a changed width or padding would shift the fields.
static_assert(sizeof(Entry) == 136);

// A filter that the request leaves out, leaves blank or gives as "-" lets every entry pass.
bool passes(const B_String& field, Request filter) {
  // Both sides are trimmed, so padding in the fixed-width field does not spoil the comparison.
  const B_String wanted = filter.textOrEmpty().trim();
  return wanted.empty() || wanted == u"-" || wanted == field.trim();
}

// Reads the whole file and then drops what does not match. Without an owner only the maker
// filters.
std::vector<Entry> entriesOf(const B_String& file, Request maker, Request owner = Request()) {
  std::vector<Entry> entries = readAll<Entry>(file);
  std::erase_if(entries, [&](const Entry& entry) {
    return !passes(entry.maker, maker) || !passes(entry.owner, owner);
  });
  return entries;
}

std::vector<Entry> parametersOf(Request maker) { return entriesOf(u"BESCHPAR.BTR", maker); }

// The request names the parameter by maker and key; the key is compared with the owner field of
// the values.
std::vector<Entry> valuesOf(Request parameter) {
  return entriesOf(u"BESCHWRT.BTR", parameter[u"FMKey"], parameter[u"Key"]);
}

// Only the first element of a list gets an answer; an empty list yields an empty request.
Request firstOf(Request list) {
  const std::vector<Request> elements = list.elements();
  return elements.empty() ? Request() : elements.front();
}

// The first entry with this key supplies the name, and without a match the answer is noResult.
// replyName varies because the two name methods label their text differently.
ServiceAnswer nameOf(const std::vector<Entry>& entries, Request key, const B_String& replyName) {
  for (const Entry& entry : entries) {
    if (trimmed(entry.key) == key.textOrEmpty().trim()) {
      return textsUnder(kData, {{replyName, entry.name}});
    }
  }
  return noResult();
}

ServiceAnswer chooseTemplate(Request request) {
  const auto chosen = chooseRecord(
      u"Beschlagvorlagen", entriesOf(u"BESCHLAG.BTR", request[u"FMKey"], request[u"FGKey"]));
  if (!chosen) return noResult();
  ServiceAnswer answer;
  // The reply nests a sequence inside the data entry, so textsUnder, which fills just one entry,
  // does not fit.
  beginReply(answer)
      .AddItem<Z_ExchangeItemClass>(kData)
      .AddItem<Z_ExchangeItemSequence>(u"FTProp_List")
      .AddItem<Z_ExchangeItemClass>(u"FTProp")
      .AddValue(u"Key", trimmed(chosen->key));
  return answer;
}

// Here every template has all the parameters of its maker.
ServiceAnswer chooseParameter(Request request) {
  // The maker is looked up inside the template's key if the request has one, otherwise in the
  // request itself.
  const Request maker = (request[u"FTKey"] ? request[u"FTKey"] : request)[u"FMKey"];
  const auto chosen = chooseRecord(u"Beschlagparameter", parametersOf(maker));
  if (!chosen) return noResult();
  return textsUnder(kData,
                    {{u"Key", chosen->key}, {u"FMKey", chosen->maker}, {u"Name", chosen->name}});
}

ServiceAnswer chooseValue(Request request) {
  const auto chosen = chooseRecord(u"Parameterwerte", valuesOf(request[u"PNKey"]));
  if (!chosen) return noResult();
  return textsUnder(kData, {{u"Key", chosen->key}, {u"Name", chosen->name}});
}

ServiceAnswer nameParameter(Request request) {
  const Request parameter = firstOf(request[u"PNKey_List"]);
  return nameOf(parametersOf(parameter[u"FMKey"]), parameter[u"Key"], u"Name");
}

ServiceAnswer nameValue(Request request) {
  // The value's PNKey holds the maker and the parameter, which valuesOf needs to narrow the search
  // before the key is compared.
  const Request value = firstOf(request[u"ParValKey_List"]);
  return nameOf(valuesOf(value[u"PNKey"]), value[u"ValKey"], u"ValText");
}

}  // namespace

// Makes the five methods available under one module name.
void offerFittings() {
  const B_String module = u"FITSERVER32";
  offer(module, u"GetFittingTempl_XML", chooseTemplate);
  offer(module, u"GetParNames_XML", chooseParameter);
  offer(module, u"GetParValues_XML", chooseValue);
  offer(module, u"GetParName_Sprache_XML", nameParameter);
  offer(module, u"GetParValue_Sprache_XML", nameValue);
}

}  // namespace host::stand_ins
