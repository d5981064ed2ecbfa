/*
 * Carries what the services share: registering methods, reading record files and building replies.
 * A registered method wraps the request, runs the service's function and turns a RuntimeError,
 * such as forEachRecord raises, into a failure text. Replies grow from the root that beginReply
 * creates.
 */
#include "host/stand_ins/service.h"

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/guards.h"
#include "platform/runtime/conversions.h"

namespace host::stand_ins {

void offer(const B_String& module, const B_String& method, ServiceAnswer (*answer)(Request)) {
  platform::registerService(
      module, method, [module, answer](const Z_ExchangeItemClass& request, WindowHandle) {
        try {
          return answer(Request(&request));
        } catch (RuntimeError error) {
          return ServiceAnswer{.failure = module + u" kann seine Daten nicht lesen (Fehler" +
                                          B_Str(static_cast<std::int32_t>(error)) + u")."};
        }
      });
}

void forEachRecord(const B_String& file, Buffer record, const std::function<void()>& visit) {
  z6hi::KeyedFile records;
  short status = records.open(z6hi::dataArea(z6hi::Area::base) + u"dienste/" + file);
  if (status != btr::kOk) B_throw(z6hi::errorOfStatus(status));
  B_String key;
  // The same buffer is refilled for each record, so visit must copy what it wants to keep.
  for (status = records.read(btr::kGetFirst, record, key); status == btr::kOk;
       status = records.read(btr::kGetNext, record, key)) {
    visit();
  }
  // Only the end of the file is a normal finish; an empty file thus gives no visits and no error.
  if (status != btr::kEndOfFile) B_throw(z6hi::errorOfStatus(status));
}

Z_ExchangeItemClass& beginReply(ServiceAnswer& answer) {
  answer.reply = std::make_unique<Z_ExchangeItemClass>(u"reply");
  return *answer.reply;
}

ServiceAnswer textsUnder(const B_String& entry, const std::vector<NamedText>& texts) {
  ServiceAnswer answer;
  auto& node = beginReply(answer).AddItem<Z_ExchangeItemClass>(entry);
  for (const NamedText& value : texts) node.AddValue(value.name, value.text.trim());
  return answer;
}

}  // namespace host::stand_ins
