// The construction references.
#include "host/stand_ins/service.h"

namespace host::stand_ins {
namespace {

struct Reference {
  B_FixString<4> key;
  B_FixString<40> name;
  B_FixString<4> unit;
  B_FixString<1> inUse;  // "J" or "N"
};
// 4 + 40 + 4 + 1 = 49 characters of two bytes give 98, the size in which records are read.
static_assert(sizeof(Reference) == 98);

// The request is ignored: the whole file is returned, in the order of key 0.
ServiceAnswer listReferences(Request /*request*/) {
  ServiceAnswer answer;
  auto& list = beginReply(answer)
                   .AddItem<Z_ExchangeItemClass>(u"Server_KonsBezug")
                   .AddItem<Z_ExchangeStringKeySequence>(u"liste_konstruktionsbezuege");
  for (const Reference& reference : readAll<Reference>(u"KONSBEZ.BTR")) {
    auto& element = list.AddItem<Z_ExchangeItemClass>(trimmed(reference.key));
    element.AddValue(u"kurzbezeichnung", trimmed(reference.key));
    element.AddValue(u"bezeichnung", trimmed(reference.name));
    element.AddValue(u"einheit", trimmed(reference.unit));
    // Sent as a truth value; anything but "J", even a blank, counts as not in use.
    element.AddValue(u"belegt", reference.inUse.str() == u"J");
  }
  return answer;
}

}  // namespace

void offerReferences() { offer(u"refwahl32", u"liste_KonsBezug", listReferences); }

}  // namespace host::stand_ins
