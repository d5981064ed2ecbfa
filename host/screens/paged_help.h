// The input field that the host pretends a paged help was opened from.
#pragma once

#include <functional>

#include "host/catalogue.h"

namespace host {

struct HelpField {
  B_String current{};
  short x = 120;
  short y = 70;
  short rows = 14;
  short typed = 1;
  short flag = 0;
};

// Opens a paged help on a fresh copy of `field`.
inline std::function<Results()> pagedHelp(std::function<B_String(HelpField&)> help,
                                          const HelpField& field = {}) {
  return [help = std::move(help), field] {
    HelpField used = field;
    const B_String value = help(used);
    return Results{{"value", value}, {"flag", used.flag}};
  };
}

}  // namespace host
