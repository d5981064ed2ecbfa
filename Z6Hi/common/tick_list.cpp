/*
 * Keeps the ticked entries of a list in one string, such as "   2|A|B|", and supplies the buttons,
 * key names and status texts around it. The count in front is stored apart from the entries, so
 * code that adds or removes an entry must also call writeTickedCount.
 */
#include "Z6Hi/common/tick_list.h"

#include <algorithm>

#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"
#include "platform/screen/keys.h"

namespace z6hi {
namespace {

constexpr short kUnlabelledButton = 5;
constexpr short kTickAllButton = 6;
constexpr short kTickNoneButton = 7;

B_String keyOfButton(short number) { return u"FKNOPF" + digitsOf(number); }

// Right-aligned like the count of a tick list, but never cut.
B_String shownCount(int count) {
  // 12 becomes "  12", while 12345 keeps its five digits.
  const B_String digits = digitsOf(count);
  return digits.rightAligned(std::max(digits.len(), kSelectionCountWidth));
}

}  // namespace

B_Array<frmdw0hidir01> loadTickListTexts() {
  return B_Array<frmdw0hidir01>::from(1, {loadText<frmdw0hidir01>(u"HIDIR01.bas0")});
}

B_String tickListOf(const std::vector<B_String>& entries) {
  B_String list = kNothingTicked;
  // Only the closing bar is added, because the head already ends in one; so each entry stands
  // between two bars.
  for (const B_String& entry : entries) list += entry.rTrim() + u"|";
  writeTickedCount(list, static_cast<int>(entries.size()));
  return list;
}

bool ticksAll(const B_String& list, const std::vector<B_String>& entries) {
  std::vector<B_String> ticked = StringToTokenList(list.midB(kTickListHeadLength + 1), u'|');
  ticked.pop_back();  // what follows the last "|" is no entry
  // The binary search needs sorted entries; the list itself may hold them in any order.
  std::ranges::sort(ticked);
  return std::ranges::all_of(entries, [&](const B_String& entry) {
    return std::ranges::binary_search(ticked, entry.rTrim());
  });
}

int tickedCountOf(const B_String& list) {
  const int count = roundToShort(list.leftB(kSelectionCountWidth).val());
  // The largest count may stand for more, so the bars are counted, less the one that ends the
  // head: 12000 entries have 12001 bars.
  if (count != kLargestSelectionCount) return count;
  return std::max(count, static_cast<int>(std::ranges::count(list.view(), u'|')) - 1);
}

void writeTickedCount(B_String& list, int count) {
  // Overwrites the count in place. B_Str's leading blank makes a four-digit count five characters
  // long, and the alignment cuts it back to four.
  list.setMid(1, B_Str(std::min(count, kLargestSelectionCount)).rightAligned(kSelectionCountWidth));
}

void setTick(ListDialog& dialog, int row, const B_String& list, const B_String& entry) {
  // The bars on both sides keep "A" from matching inside "BA".
  P_f1liste1_auswahlsuchen(list, u"|" + entry.rTrim() + u"|", static_cast<short>(row),
                           dialog.columns);
}

void addTickButtons(short firstColumn, short rows, B_Array<button>& buttons,
                    const B_Array<liste>& columns, const frmdw0hidir01& texts, int extraBlanks) {
  constexpr int kBesideEnter = 55;
  constexpr int kButtonPitch = 15;
  const int left = columns(firstColumn).zeile(1).rect.x1;
  const int bottom = columns(firstColumn).zeile(rows).rect.y2;
  const B_String blanks = B_Space(extraBlanks);
  P_f1liste1_ankreuzknopf(kUnlabelledButton, {left + kBesideEnter, bottom}, {}, buttons);
  P_f1liste1_ankreuzknopf(kTickAllButton, {left, bottom + kButtonPitch},
                          u"F7=" + texts.tickAll.str() + blanks, buttons);
  P_f1liste1_ankreuzknopf(kTickNoneButton, {left, bottom + 2 * kButtonPitch},
                          u"F8=" + texts.tickNone.str() + blanks, buttons);
}

void nameTickKey(B_String& key) {
  // Key and button get one name, so callers need a single comparison for each action.
  if (key == keys::function(7) || key == keyOfButton(kTickAllButton)) key = kTickAllKey;
  if (key == keys::function(8) || key == keyOfButton(kTickNoneButton)) key = kTickNoneKey;
}

B_String pageStatus(const frmdw0hidir01& texts, int page, int pageCount) {
  // The page keeps B_Str's leading blank as a gap behind the word, and the page count drops it: "
  // 2-7".
  return texts.pageWord.str() + B_Str(page) + u"-" + digitsOf(pageCount);
}

B_String tickStatus(const frmdw0hidir01& texts, int ticked, std::optional<int> total) {
  return texts.countLabel.str().rTrim() + shownCount(ticked) +
         (total ? u"/" + shownCount(*total) : B_String());
}

}  // namespace z6hi
