/*
 * Offers a fixed set of type codes in a paged help, without a data file behind it. The selector
 * becomes a list of type numbers, and a number picks both a slice of the code string and a line of
 * the loaded form text. TypeSource turns the entry of a row into these two cells and gives the
 * code back for a chosen row.
 */
#include "Z6Hi/selection/HIPRFEV.h"

#include <vector>

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/screen_texts.h"
#include "Z6Hi/selection/page_sources.h"

namespace z6hi {
namespace {

constexpr int kCodeLength = 3;
// Each code takes three characters, blanks included: type 8 starts at 3 * 7 + 1 = 22 and reads
// "SWV".
constexpr char16_t kCodes[] = u"GS GK US SD SZ SL SW SWVGSFGKF";
constexpr int kTypeTexts = 17;

// The numbers of the codes, which are also their lines in the text section.
std::vector<int> typesOf(short selector) {
  switch (selector) {
    case 0:
      return {1, 2, 3, 4, 5, 6};
    case -1:
      return {1, 2, 3, 5, 6, 7, 8};
    case -2:
      return {1, 2, 3, 4, 5, 6, 7, 8};
    case -3:
      return {1, 2, 3, 4, 5, 6, 9, 10};
    default:
      return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  }
}

class TypeSource : public NumberedSource {
 public:
  TypeSource(std::vector<int> types, const FormText& texts)
      : types_(std::move(types)), texts_(texts) {
    setEntries(1, static_cast<int>(types_.size()), 1);
  }

  std::optional<B_String> choice(const Page& page, short row) const override {
    return page.table(0, row).rTrim();
  }

 private:
  void show(int entry, Page& page, short row) override {
    // Entries count from 1, the vector from 0: under selector -1, entry 4 is type 5, "SZ ".
    const int type = types_[entry - 1];
    page.setRow(row, {B_String(kCodes).midB(kCodeLength * (type - 1) + 1, kCodeLength),
                      textBeforeMark(texts_.line(type))});
  }

  std::vector<int> types_;
  // Held by reference, so the form text must outlive the source.
  const FormText& texts_;
};

}  // namespace

B_String F_f1ev_kunst(const short& selector, const B_String& current, short& x, short& y,
                      short& flag) {
  const ErrorLine line{405003000};
  FormText texts;
  try {
    texts = loadFormText(kTypeTexts);
  } catch (RuntimeError) {
    flag = kTrue;
    reportError();
    return {};
  }
  const std::vector<int> types = typesOf(selector);
  return runPagedHelp({.list = 44, .cells = 3, .source = "Z6Hi\\HIPRFEV", .setUpLine = 258},
                      TypeSource(types, texts),
                      {current, x, y, static_cast<short>(types.size()), kNothingTyped, flag});
}

}  // namespace z6hi
