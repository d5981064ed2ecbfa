/*
 * Keeps the active context in a file-wide pointer: the constructor sets it, the destructor clears
 * it, and GetActive and B_stackfehler read it. A new context starts with the standard colour
 * table.
 */
#include "platform/context/Z_Global.h"

#include <iostream>
#include <utility>

#include "platform/screen/colours.h"

namespace {

Z_Global* active = nullptr;

B_Array<short> standardColours() {
  using namespace platform;
  constexpr std::pair<int, Colour> kRoles[] = {
      {5, kHighlightText}, {6, kHighlight},      {15, kButtonFace},  {73, kRule},      {74, kPaper},
      {75, kTitleText},    {76, kTitleBar},      {80, kHeadingBand}, {91, kHighlight}, {92, kBrass},
      {102, kGlass},       {107, kDisabledText}, {108, kHighlight}};
  B_Array<short> table(0, 127);
  // Ink is the default for all 128 entries; the roles and popup levels below overwrite theirs, so
  // this has to come first.
  for (short& entry : table) entry = kInk;
  for (const auto& [entry, colour] : kRoles) table(entry) = colour;
  // The background of a popup's texts, for the dialog levels 0 to 5.
  for (int level = 0; level <= 5; ++level) table(8 * level + 23) = kButtonFace;
  return table;
}

}  // namespace

Z_Global::Z_Global(ZLayer& layer) : layer_(layer), colours_(standardColours()) { active = this; }

Z_Global::~Z_Global() { active = nullptr; }

Z_Global* Z_Global::GetActive() { return active; }

// Needs a live context, whose error line it prints.
void B_stackfehler() {
  std::cerr << "subroutine refused: depth exhausted in " << active->GetErrorLine() << '\n';
}
