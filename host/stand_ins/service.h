// What the stand-ins are made of.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Z6Hi/common/service_call.h"
#include "basis/B_FixString.h"
#include "host/chooser.h"
#include "platform/runtime/Buffer.h"

namespace host::stand_ins {

using platform::ServiceAnswer;
// A request is read with the same care as the library reads a reply.
using Request = z6hi::ReplyItem;

// Registers a method. An error that it raises, as for a missing or damaged file, becomes a failed
// exchange.
void offer(const B_String& module, const B_String& method, ServiceAnswer (*answer)(Request));

// Reads each record of a service's file into `record` and calls `visit`, in the order of key 0.
void forEachRecord(const B_String& file, Buffer record, const std::function<void()>& visit);

template <class Record>
std::vector<Record> readAll(const B_String& file) {
  std::vector<Record> records;
  Record record;
  forEachRecord(file, bufferOf(record), [&] { records.push_back(record); });
  return records;
}

// Lets the user choose among records by their `key` and `name`.
template <class Record>
std::optional<Record> chooseRecord(const B_String& title, const std::vector<Record>& records) {
  ChoiceList list{.title = title,
                  .columns = {{u"Kennung", 7, decltype(Record::key)::kWidth},
                              {u"Bezeichnung", 11, decltype(Record::name)::kWidth}}};
  for (const Record& record : records) list.entries.push_back({record.key, record.name});
  const std::optional<std::size_t> chosen = choose(list);
  return chosen ? std::optional(records[*chosen]) : std::nullopt;
}

inline B_String trimmed(const B_String& field) { return field.trim(); }

// Gives the answer a reply and returns its root.
Z_ExchangeItemClass& beginReply(ServiceAnswer& answer);

struct NamedText {
  B_String name;
  B_String text;
};
// A reply whose one entry holds these texts, trimmed.
ServiceAnswer textsUnder(const B_String& entry, const std::vector<NamedText>& texts);
inline ServiceAnswer noResult() { return {.done = false}; }

// Each is defined in the file of its service.
void offerReferences();
void offerFittings();
void offerMaterialPrices();
void offerWorkstations();
void offerSketches();

}  // namespace host::stand_ins
