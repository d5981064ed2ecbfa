// What the lists with a tick column share: their texts, buttons and status line, and the tick list.
//
// A tick list is the number of ticked entries in four characters, "|", and each ticked entry
// followed by "|".
#pragma once

#include <optional>
#include <vector>

#include "Z6Hi/common/ListDialog.h"
#include "platform/texts/texts.h"

namespace z6hi {

struct frmdw0hidir01 {
  TextHead head;
  B_FixString<2> numberHeading;
  B_FixString<30> titleHeading;
  B_FixString<10> pageWord;
  B_FixString<40> countLabel;
  B_FixString<20> tickAll;
  B_FixString<20> tickNone;
  B_FixString<30> informationHeading;
};
static_assert(sizeof(frmdw0hidir01) == 332);

// The record as the exports take it: element 1 of an array.
B_Array<frmdw0hidir01> loadTickListTexts();

inline constexpr char16_t kNothingTicked[] = u"   0|";
// The count and the "|" behind it.
inline constexpr int kTickListHeadLength = kSelectionCountWidth + 1;

// The list that ticks exactly these entries.
B_String tickListOf(const std::vector<B_String>& entries);
// Whether the list ticks each of these entries.
bool ticksAll(const B_String& list, const std::vector<B_String>& entries);
// The number that the list begins with, or 0. Where that is the largest one that four characters
// hold, the entries are counted.
int tickedCountOf(const B_String& list);
void writeTickedCount(B_String& list, int count);

// Column 0 of a dialog, and the list modes of its column 1.
inline Column tickColumn() { return {u" ", 1, 1}; }
inline constexpr char16_t kPlainListMode[] = u"0";
inline constexpr char16_t kTickListMode[] = u"2";

// Sets or clears the tick of the row that shows `entry`; it appears when the row is next written.
void setTick(ListDialog& dialog, int row, const B_String& list, const B_String& entry);

// Adds buttons 5 to 7 below an open dialog, the labels lengthened by `extraBlanks`.
inline constexpr short kButtonsWithTicks = 7;
void addTickButtons(short firstColumn, short rows, B_Array<button>& buttons,
                    const B_Array<liste>& columns, const frmdw0hidir01& texts, int extraBlanks = 0);

// Gives the keys and buttons that tick all and tick none these names.
inline constexpr char16_t kTickAllKey[] = u"F7";
inline constexpr char16_t kTickNoneKey[] = u"F8";
void nameTickKey(B_String& key);

// The left and the right part of the status line.
B_String pageStatus(const frmdw0hidir01& texts, int page, int pageCount);
B_String tickStatus(const frmdw0hidir01& texts, int ticked, std::optional<int> total);

}  // namespace z6hi
