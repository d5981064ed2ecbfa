// The material prices: the price lists, and the price groups and wood kinds of each.
#include "host/stand_ins/service.h"

namespace host::stand_ins {
namespace {

// The record of all three files.
struct Entry {
  B_FixString<8> priceList;  // blank in the file of the price lists themselves
  B_FixString<8> key;
  B_FixString<36> name;
};
static_assert(sizeof(Entry) == 104);

ServiceAnswer chooseEntry(const B_String& title, const B_String& file, Request request) {
  const B_String priceList = request[u"Matpreis"].textOrEmpty().trim();
  std::vector<Entry> entries = readAll<Entry>(file);
  std::erase_if(entries, [&](const Entry& entry) { return trimmed(entry.priceList) != priceList; });
  const auto chosen = chooseRecord(title, entries);
  if (!chosen) return noResult();
  return textsUnder(u"Server_matpreis", {{u"Kurzbez", chosen->key}, {u"Langbez", chosen->name}});
}

}  // namespace

void offerMaterialPrices() {
  offer(u"tarifo32", u"ChooseMatpreis", [](Request request) {
    return chooseEntry(u"Materialpreislisten", u"MATPREIS.BTR", request);
  });
  offer(u"tarifo32", u"ChoosePreisgruppe",
        [](Request request) { return chooseEntry(u"Preisgruppen", u"PREISGRP.BTR", request); });
  offer(u"tarifo32", u"ChooseHolzart",
        [](Request request) { return chooseEntry(u"Holzarten", u"HOLZART.BTR", request); });
}

}  // namespace host::stand_ins
