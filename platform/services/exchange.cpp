/*
 * Implements the lookups in exchange trees and the reading of their values. A caller finds a child
 * by index or name, asks it for the view of its kind and then reads the payload; a wrong kind or a
 * missing child shows as null on the way, a wrong payload type as a default value.
 */
#include "platform/services/exchange.h"

namespace {

// Copying items is deleted, so the constructor and destructor below keep this balanced.
int liveItems = 0;

template <class T>
T payloadAs(const Z_ExchangeValue::Payload& payload, T otherwise = {}) {
  const T* value = std::get_if<T>(&payload);
  return value != nullptr ? *value : otherwise;
}

}  // namespace

Z_ExchangeItem::Z_ExchangeItem(B_String name) : name_(std::move(name)) { ++liveItems; }

Z_ExchangeItem::~Z_ExchangeItem() { --liveItems; }

int Z_ExchangeItem::liveCount() { return liveItems; }

const Z_ExchangeItemClass* Z_ExchangeItem::GetExchangeItemClass() const {
  return dynamic_cast<const Z_ExchangeItemClass*>(this);
}

const Z_ExchangeItemSequence* Z_ExchangeItem::GetExchangeItemSequence() const {
  return dynamic_cast<const Z_ExchangeItemSequence*>(this);
}

const Z_ExchangeStringKeySequence* Z_ExchangeItem::GetExchangeStringKeySequence() const {
  return dynamic_cast<const Z_ExchangeStringKeySequence*>(this);
}

const Z_ExchangeValue* Z_ExchangeItem::GetExchangeValue() const {
  return dynamic_cast<const Z_ExchangeValue*>(this);
}

B_String Z_ExchangeValue::GetStringValue() const { return payloadAs<B_String>(payload_); }

std::int32_t Z_ExchangeValue::GetInt32Value() const {
  // A 16-bit 7 is no 32-bit payload, so the inner call supplies it as the fallback; a string fails
  // both and gives 0.
  return payloadAs<std::int32_t>(payload_, payloadAs<std::int16_t>(payload_));
}

bool Z_ExchangeValue::GetBoolValue() const { return payloadAs<bool>(payload_); }

const Z_ExchangeItem* Z_ExchangeNode::GetItemByIdx(int index) const {
  return index >= 0 && index < GetCount() ? children_[index].get() : nullptr;
}

const Z_ExchangeItem* Z_ExchangeItemClass::GetItem(const B_String& name) const {
  for (int index = 0; index < GetCount(); ++index) {
    if (GetItemByIdx(index)->GetName() == name) return GetItemByIdx(index);
  }
  return nullptr;
}

const Z_ExchangeValue* Z_ExchangeItemClass::GetItemValueNotNull(const B_String& name) const {
  const Z_ExchangeItem* item = GetItem(name);
  // Null has two causes: no child has the name, or the first one that has it is not a value.
  return item != nullptr ? item->GetExchangeValue() : nullptr;
}
