// What the readers of the sample tables share.
#pragma once

#include <toml++/toml.h>

#include <vector>

#include "platform/runtime/code_page.h"

namespace host {

using Node = toml::node_view<const toml::node>;

// None when the node is missing or no array.
inline const toml::array& elementsOf(Node node) {
  static const toml::array kNone;
  return node.is_array() ? *node.as_array() : kNone;
}

inline B_String stringOf(Node node) { return platform::fromUtf8(node.value_or(std::string())); }

inline std::vector<short> shortsOf(Node node) {
  std::vector<short> numbers;
  for (const toml::node& number : elementsOf(node)) numbers.push_back(number.value_or<short>(0));
  return numbers;
}

}  // namespace host
