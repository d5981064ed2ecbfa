/*
 * Shows the numbered texts of a construction kind on two pages of 15 rows, for a single pick or
 * for ticking several. P_hipftext builds a TextChoice on the caller's strings; its open() settles
 * the tick list, counts and draws page 1, and run() then handles keys and writes the result. The
 * tick list in `choice` is itself the state of the ticks: P_wasistangext counts from it and can
 * refill it. The kind decides the title, the number of entries and their texts.
 */
#include "Z6Hi/commercial/HIPFTEXT.h"

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"
#include "platform/widgets/notices.h"

namespace z6hi {
namespace {

constexpr short kSingleChoice = 0;
constexpr short kMultipleChoice = 1;
constexpr short kRows = 15;
constexpr short kPageCount = 2;

using Line = B_FixString<30>;

struct frmdw0hipftext {
  TextHead head;
  Line woodTitle;
  Line pvcTitle;
  Line aluminiumTitle;
  Line otherTitle;
  Line heading;
  B_TxD_Array<Line, 1, 26> woodEntry;  // the other kinds share entries 2 to 18
  B_TxD_Array<Line, 19, 21> otherEntry;
  Line licensedWoodEntry;  // number 27
  Line firstOtherEntry;
};
// 36 lines of 30 characters and a head of 14 make 1094 characters, or 2188 bytes.
static_assert(sizeof(frmdw0hipftext) == 2188);

bool isWood(const B_String& kind) { return kind == u"H"; }

short entryCountOf(const B_String& kind) {
  if (!isWood(kind)) return 21;
  return context().GetVersionS().contains(u"U") ? 27 : 26;
}

B_String entryCode(int number) { return u"T" + digitsOf(number); }

const Line& titleOf(const frmdw0hipftext& lines, const B_String& kind) {
  if (isWood(kind)) return lines.woodTitle;
  if (kind == u"K") return lines.pvcTitle;
  return kind == u"A" ? lines.aluminiumTitle : lines.otherTitle;
}

// For "K", number 1 has a text of its own, 2 to 18 come from the wood entries and 19 to 21 from
// `otherEntry`, whose bounds start at 19. For "H", 27 lies beyond the array and has a separate
// line. `number` must not exceed entryCountOf(kind), or the index leaves the array.
const Line& entryText(const frmdw0hipftext& lines, const B_String& kind, int number) {
  if (isWood(kind)) {
    return number <= lines.woodEntry.uBound() ? lines.woodEntry(number) : lines.licensedWoodEntry;
  }
  if (number == 1) return lines.firstOtherEntry;
  return number < lines.otherEntry.lBound() ? lines.woodEntry(number) : lines.otherEntry(number);
}

ListDialog::Layout layoutFor(short mode, const B_String& heading) {
  ListDialog::Layout layout{
      .columns = {{{}, 3, 3}, {heading, 30, 30}}, .rows = kRows, .buttonCount = kButtonsWithTicks};
  // The tick column goes in front as column 0, so the code stays in column 1 and the text in
  // column 2 in both modes.
  if (mode == kMultipleChoice) {
    layout.columns.insert(layout.columns.begin(), tickColumn());
    layout.firstColumn = 0;
  }
  return layout;
}

class TextChoice {
 public:
  TextChoice(B_String& kind, short mode, B_String& choice)
      : kind_(kind), mode_(mode), choice_(choice) {
    // This changes the caller's string, and `kind_` refers to the same one. It has to happen
    // before open(), since the comparisons with "H", "K" and "A" know capitals only.
    kind = kind.uCase();
  }

  void open(short x, short y, short tickAll) {
    // A list shorter than its head is replaced before the count, which may then still tick
    // everything.
    if (hasTicks() && choice_.rTrim().len() < kTickListHeadLength) choice_ = kNothingTicked;
    count(tickAll);
    dialog_.columns(1).modus = hasTicks() ? kTickListMode : kPlainListMode;
    dialog_.open(x, y, titleOf(lines_, kind_));
    if (hasTicks()) {
      P_zusatzknoepfe(dialog_.firstColumn, kRows, dialog_.buttons, dialog_.columns, texts_);
    }
    showPage();
  }

  void run(B_String& key) {
    const bool chosen = dialog_.run(
        key, numberedPages(page_, kPageCount, {.beepsAtEnds = true}, [this] { showPage(); }),
        [this](B_String& pressed) { answerTickKey(pressed); });
    if (!chosen) {
      choice_ = {};
    } else if (hasTicks()) {
      // The list has been kept current while keys were pressed, so only the count is left to be
      // written.
      writeTickedCount(choice_, ticked_);
    } else {
      choice_ = dialog_.cursorCell(1);
    }
  }

 private:
  bool hasTicks() const { return mode_ == kMultipleChoice; }
  B_String tickPart() const { return tickStatus(texts_(1), ticked_, entryCount_); }

  void count(short tickAll) {
    // P_wasistangext needs a short to write to, while `ticked_` is an int.
    short ticked = 0;
    P_wasistangext(kRows, kPageCount, entryCount_, ticked, mode_, tickAll, choice_, kind_);
    ticked_ = ticked;
  }

  void fillRow(short row) {
    // Row 3 of page 2 is number 18.
    const int number = (page_ - 1) * kRows + row;
    // Cleared first because setTick is not called for rows without an entry, where an old tick
    // would remain.
    dialog_.setCell(0, row, {});
    if (number > entryCount_) {
      dialog_.setRow(row, {});
      return;
    }
    dialog_.setRow(row, {entryCode(number), entryText(lines_, kind_, number)});
    if (hasTicks()) setTick(dialog_, row, choice_, entryCode(number));
    // Ends up as the last row with an entry: 6 on page 2 for 21 entries. Even the smallest count
    // reaches page 2, so the value is set anew on both pages.
    dialog_.validRows = row;
  }

  void showPage() {
    gosub(40000, [&] {
      for (short row = 1; row <= kRows; ++row) fillRow(row);
      dialog_.showPagingButtons(page_ == 1, page_ == kPageCount);
      dialog_.writePage();
      P_statuszeile(pageStatus(texts_(1), page_, kPageCount) + u"#" +
                        (mode_ > kSingleChoice ? tickPart() : B_String()),
                    {});
    });
  }

  void answerTickKey(B_String& key) {
    nameTickKey(key);
    if (mode_ == kSingleChoice) return;
    if (key == kTickAllKey || key == kTickNoneKey) {
      // An empty list makes the count below refill it with all codes, as the flag is then set.
      // With the flag at zero, the list without ticks stays as it is.
      choice_ = key == kTickAllKey ? u"" : kNothingTicked;
      count(flagOf(key == kTickAllKey));
      showPage();
      dialog_.row = 1;
    } else if (key == u" ") {
      P_f1liste_auswahlmerken(dialog_.row, dialog_.cursorCell(1).rTrim(), ticked_, choice_,
                              dialog_.columns);
      // A single tick needs neither a new count nor a redrawn page, just the tick part of the
      // status line.
      P_statuszeile(u"#" + tickPart(), {});
    }
  }

  const B_String& kind_;
  short mode_;
  B_String& choice_;
  B_Array<frmdw0hidir01> texts_ = loadTickListTexts();
  frmdw0hipftext lines_ = loadText<frmdw0hipftext>(u"HIPFTEXT.bas0");
  // Members are initialized in the order of their declaration, and the layout needs `mode_` and
  // `lines_`.
  ListDialog dialog_{layoutFor(mode_, lines_.heading)};
  int page_ = 1;
  short entryCount_ = 0;
  int ticked_ = 0;
};

}  // namespace

void P_hipftext(const short& x, const short& y, B_String& key, B_String& kind, const short& mode,
                const short& tickAll, B_String& choice) {
  const ErrorLine line{403056000};
  B_set_errorline(20000);
  TextChoice screen(kind, mode, choice);
  screen.open(x, y, tickAll);
  gosub(50000, [&] { screen.run(key); });
}

void P_wasistangext(const short& /*rows*/, const short& /*pageCount*/, short& entryCount,
                    short& tickedCount, const short& mode, const short& tickAll, B_String& choice,
                    const B_String& kind) {
  const ErrorLine line{403056010};
  gosub([&] {
    entryCount = entryCountOf(kind);
    // A list longer than its head names at least one entry and is kept. The return leaves only the
    // lambda, so the ticks are counted below in every case.
    if (mode != kMultipleChoice || tickAll == 0 || choice.rTrim().len() > kTickListHeadLength) {
      return;
    }
    std::vector<B_String> codes;
    for (int number = 1; number <= entryCount; ++number) codes.push_back(entryCode(number));
    choice = tickListOf(codes);
  });
  tickedCount = saturated<short>(tickedCountOf(choice));
}

void P_zusatzknoepfe(const short& firstColumn, const short& rows, B_Array<button>& buttons,
                     const B_Array<liste>& columns, const B_Array<frmdw0hidir01>& texts) {
  const ErrorLine line{403056020};
  addTickButtons(firstColumn, rows, buttons, columns, texts(1));
}

}  // namespace z6hi
