// One exchange with a sibling service, and the reading of its reply.
#pragma once

#include <optional>
#include <vector>

#include "platform/services/foreign_service.h"

namespace z6hi {

// A place in a reply, which may hold nothing. Every step from a missing place, or from one of the
// wrong kind, leads to a missing place, so a malformed reply is never read through a null.
class ReplyItem {
 public:
  explicit ReplyItem(const Z_ExchangeItem* item = nullptr) : item_(item) {}

  explicit operator bool() const { return item_ != nullptr; }
  // The child of a class node.
  ReplyItem operator[](const B_String& name) const;
  // The elements of a sequence, and those of a string-keyed one.
  std::vector<ReplyItem> elements() const;
  std::vector<ReplyItem> keyedElements() const;

  // The payload, when this is a value.
  std::optional<B_String> text() const;
  std::optional<std::int32_t> number() const;
  std::optional<bool> flag() const;
  B_String textOrEmpty() const { return text().value_or(B_String()); }
  // Returns whether this is a value; when it is not, `target` is left alone.
  bool copyTextTo(B_String& target) const;

 private:
  const Z_ExchangeValue* value() const;

  const Z_ExchangeItem* item_;
};

struct ServiceReply {
  bool failed = false;  // the collector then holds the reasons
  ExchangeTree tree{};  // null when there is nothing to read

  // Valid for as long as the reply lives.
  ReplyItem operator[](const B_String& name) const { return ReplyItem(tree.get())[name]; }
};

// Calls the method and checks the result.
ServiceReply callService(const B_String& module, const B_String& method,
                         const Z_ExchangeItemClass& request, WindowHandle parent, Z_Error& errors);

}  // namespace z6hi
