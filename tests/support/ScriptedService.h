// A sibling service that a test answers for, and exchange trees written down as text.
#pragma once

#include <string>
#include <vector>

#include "platform/services/foreign_service.h"

namespace z6hi {

// An item of a reply, made with `node`, `sequence`, `keyedSequence` or `item`.
using ItemPlan = std::function<void(Z_ExchangeNode& parent)>;
using ItemPlans = std::vector<ItemPlan>;

ItemPlan item(const B_String& name, const Z_ExchangeValue::Payload& payload);
ItemPlan node(const B_String& name, const ItemPlans& children = {});
ItemPlan sequence(const B_String& name, const ItemPlans& children = {});
ItemPlan keyedSequence(const B_String& name, const ItemPlans& children = {});

// Registers itself as one method, and must outlive the calls to it.
struct ScriptedService {
  ScriptedService(const B_String& module, const B_String& method);
  ScriptedService(const ScriptedService&) = delete;
  ScriptedService& operator=(const ScriptedService&) = delete;

  ItemPlans reply;  // the root's children; without any the reply is null
  bool done = true;
  B_String failure;

  // The last call. Its request reads like: root{text='a' short=1s flag=true list[element{}]}
  std::string request;
  WindowHandle parent = -1;
};

}  // namespace z6hi
