// Exchange trees: the requests to foreign services and their replies.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "basis/B_String.h"

class Z_ExchangeItemClass;
class Z_ExchangeItemSequence;
class Z_ExchangeStringKeySequence;
class Z_ExchangeValue;

// A named item. Destroying it destroys everything below it.
class Z_ExchangeItem {
 public:
  explicit Z_ExchangeItem(B_String name);
  Z_ExchangeItem(const Z_ExchangeItem&) = delete;
  Z_ExchangeItem& operator=(const Z_ExchangeItem&) = delete;
  virtual ~Z_ExchangeItem();

  const B_String& GetName() const { return name_; }

  // The item itself when it is of that kind, else null.
  const Z_ExchangeItemClass* GetExchangeItemClass() const;
  const Z_ExchangeItemSequence* GetExchangeItemSequence() const;
  const Z_ExchangeStringKeySequence* GetExchangeStringKeySequence() const;
  const Z_ExchangeValue* GetExchangeValue() const;

  // How many items exist in the process.
  static int liveCount();

 private:
  B_String name_;
};

// One string, 16-bit or 32-bit integer, or boolean.
class Z_ExchangeValue : public Z_ExchangeItem {
 public:
  using Payload = std::variant<B_String, std::int16_t, std::int32_t, bool>;

  Z_ExchangeValue(B_String name, Payload payload)
      : Z_ExchangeItem(std::move(name)), payload_(std::move(payload)) {}

  const Payload& payload() const { return payload_; }
  // A payload of another kind reads as "", 0 or false; a 16-bit integer is widened.
  B_String GetStringValue() const;
  std::int32_t GetInt32Value() const;
  bool GetBoolValue() const;

 private:
  Payload payload_;
};

// An item with children, kept in the order in which they were added.
class Z_ExchangeNode : public Z_ExchangeItem {
 public:
  using Z_ExchangeItem::Z_ExchangeItem;

  // Makes a child from these arguments and returns it to be filled.
  template <class Item, class... Arguments>
  Item& AddItem(Arguments&&... arguments) {
    auto child = std::make_unique<Item>(std::forward<Arguments>(arguments)...);
    Item& added = *child;
    children_.push_back(std::move(child));
    return added;
  }
  void AddValue(const B_String& name, const Z_ExchangeValue::Payload& payload) {
    AddItem<Z_ExchangeValue>(name, payload);
  }

  int GetCount() const { return static_cast<int>(children_.size()); }
  // Counted from 0; null outside the children.
  const Z_ExchangeItem* GetItemByIdx(int index) const;

 private:
  std::vector<std::unique_ptr<Z_ExchangeItem>> children_;
};

// A node whose children are found by name. The root of every request and reply is one.
class Z_ExchangeItemClass : public Z_ExchangeNode {
 public:
  using Z_ExchangeNode::Z_ExchangeNode;

  // The first child of that name, or null.
  const Z_ExchangeItem* GetItem(const B_String& name) const;
  // The same for a value. Despite its name it gives null when there is none.
  const Z_ExchangeValue* GetItemValueNotNull(const B_String& name) const;
};

// An ordered list.
class Z_ExchangeItemSequence : public Z_ExchangeNode {
 public:
  using Z_ExchangeNode::Z_ExchangeNode;
};

// An ordered list whose keys are the names of its elements.
class Z_ExchangeStringKeySequence : public Z_ExchangeNode {
 public:
  using Z_ExchangeNode::Z_ExchangeNode;

  const Z_ExchangeItem* GetItemByPos(int position) const { return GetItemByIdx(position); }
};
