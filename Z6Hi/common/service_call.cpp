/*
 * Calls a method of a sibling service and reads its reply as a tree of nodes. Each accessor tests
 * its pointer before it follows it, so lookups can be chained and only the last result needs a
 * test. The items merely point into the tree that the reply owns.
 */
#include "Z6Hi/common/service_call.h"

namespace z6hi {
namespace {

std::vector<ReplyItem> childrenOf(const Z_ExchangeNode* node) {
  std::vector<ReplyItem> children;
  // The null test comes before GetCount, so a missing node gives an empty vector.
  for (int index = 0; node != nullptr && index < node->GetCount(); ++index) {
    children.emplace_back(node->GetItemByIdx(index));
  }
  return children;
}

}  // namespace

ReplyItem ReplyItem::operator[](const B_String& name) const {
  const Z_ExchangeItemClass* node = item_ != nullptr ? item_->GetExchangeItemClass() : nullptr;
  return ReplyItem(node != nullptr ? node->GetItem(name) : nullptr);
}

std::vector<ReplyItem> ReplyItem::elements() const {
  return childrenOf(item_ != nullptr ? item_->GetExchangeItemSequence() : nullptr);
}

std::vector<ReplyItem> ReplyItem::keyedElements() const {
  return childrenOf(item_ != nullptr ? item_->GetExchangeStringKeySequence() : nullptr);
}

std::optional<B_String> ReplyItem::text() const {
  // An empty string is a payload too; only a missing item or another kind of node gives nullopt.
  return value() != nullptr ? std::optional(value()->GetStringValue()) : std::nullopt;
}

std::optional<std::int32_t> ReplyItem::number() const {
  return value() != nullptr ? std::optional(value()->GetInt32Value()) : std::nullopt;
}

std::optional<bool> ReplyItem::flag() const {
  return value() != nullptr ? std::optional(value()->GetBoolValue()) : std::nullopt;
}

bool ReplyItem::copyTextTo(B_String& target) const {
  if (value() == nullptr) return false;
  target = value()->GetStringValue();
  return true;
}

const Z_ExchangeValue* ReplyItem::value() const {
  return item_ != nullptr ? item_->GetExchangeValue() : nullptr;
}

ServiceReply callService(const B_String& module, const B_String& method,
                         const Z_ExchangeItemClass& request, WindowHandle parent, Z_Error& errors) {
  ExchangeTree reply = ZGetQ7ForeignService()->CallService(module, method, request, parent, errors);
  bool done = false;
  if (!ZGetQ7ForeignService()->CheckServiceResult(reply, done, errors)) return {.failed = true};
  // A check that passes without setting `done` yields neither failure nor tree; lookups in such a
  // reply find missing items.
  return {.tree = done ? std::move(reply) : nullptr};
}

}  // namespace z6hi
