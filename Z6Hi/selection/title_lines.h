#pragma once

#include <algorithm>
#include <span>

namespace z6hi {

// The form text whose lines name the materials.
inline constexpr int kMaterialTitles = 7;

// The line of a form text that holds the title for a list of records of one identifier.
struct TitleLine {
  short identifier;
  int line;
};

// An identifier that the table lacks gets line 0, which no form text has: asking for it is error 9.
inline int titleLineOf(short identifier, std::span<const TitleLine> table) {
  const auto found = std::ranges::find(table, identifier, &TitleLine::identifier);
  return found == table.end() ? 0 : found->line;
}

}  // namespace z6hi
