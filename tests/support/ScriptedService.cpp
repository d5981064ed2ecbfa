/*
 * Builds exchange trees from nested plans, and writes requests down as text that a test can
 * compare. A plan is a function that adds one item to the parent it is given, so the same plan
 * serves for any number of calls. The service's handler reads `reply`, `done` and `failure` at the
 * time of the call, so a test may change them between calls.
 */
#include "tests/support/ScriptedService.h"

#include "platform/runtime/code_page.h"

namespace z6hi {
namespace {

template <class Node>
ItemPlan planOf(const B_String& name, const ItemPlans& children) {
  // The name and children are captured by value, because the plan runs after the arguments are
  // gone.
  return [=](Z_ExchangeNode& parent) {
    Node& added = parent.AddItem<Node>(name);
    for (const ItemPlan& child : children) child(added);
  };
}

// The marks keep types apart: a short 5 reads 5s, a long one 5, and a text '5'.
struct PayloadText {
  std::string operator()(const B_String& text) const { return "'" + platform::toUtf8(text) + "'"; }
  std::string operator()(std::int16_t number) const { return std::to_string(number) + "s"; }
  std::string operator()(std::int32_t number) const { return std::to_string(number); }
  std::string operator()(bool flag) const { return flag ? "true" : "false"; }
};

// A value ends the recursion; an item that is neither value nor node makes the cast throw. A class
// `a` holding a short 1 and a flag reads a{x=1s y=true}, while a sequence has square brackets.
std::string describe(const Z_ExchangeItem& tree) {
  const std::string name = platform::toUtf8(tree.GetName());
  if (const Z_ExchangeValue* value = tree.GetExchangeValue()) {
    return name + "=" + std::visit(PayloadText(), value->payload());
  }
  const auto& parent = dynamic_cast<const Z_ExchangeNode&>(tree);
  std::string children;
  for (int index = 0; index < parent.GetCount(); ++index) {
    children += (index > 0 ? " " : "") + describe(*parent.GetItemByIdx(index));
  }
  return name + (tree.GetExchangeItemClass() ? "{" + children + "}" : "[" + children + "]");
}

}  // namespace

ItemPlan item(const B_String& name, const Z_ExchangeValue::Payload& payload) {
  return [=](Z_ExchangeNode& parent) { parent.AddValue(name, payload); };
}

ItemPlan node(const B_String& name, const ItemPlans& children) {
  return planOf<Z_ExchangeItemClass>(name, children);
}

ItemPlan sequence(const B_String& name, const ItemPlans& children) {
  return planOf<Z_ExchangeItemSequence>(name, children);
}

ItemPlan keyedSequence(const B_String& name, const ItemPlans& children) {
  return planOf<Z_ExchangeStringKeySequence>(name, children);
}

ScriptedService::ScriptedService(const B_String& module, const B_String& method) {
  platform::registerService(module, method,
                            [this](const Z_ExchangeItemClass& asked, WindowHandle window) {
                              request = describe(asked);
                              parent = window;
                              platform::ServiceAnswer answer{.done = done, .failure = failure};
                              // Without plans the answer's pointer stays null, and the loop below
                              // has nothing to run that would use it.
                              if (!reply.empty())
                                answer.reply = std::make_unique<Z_ExchangeItemClass>(u"reply");
                              for (const ItemPlan& child : reply) child(*answer.reply);
                              return answer;
                            });
}

}  // namespace z6hi
