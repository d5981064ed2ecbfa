/*
 * Shows two short one-page lists and turns the user's pick into a code. Both functions load their
 * texts, open the dialog, fill it through one shared helper and then run it, each step under its
 * own `gosub` number. The rows have to be in place before the dialog runs, because the result is
 * read from the row that the user ends on.
 */
#include "Z6Hi/profiles/HIPRFIHO.h"

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/screen_texts.h"

namespace z6hi {
namespace {

struct ChoiceText {
  TextHead head;
  B_FixString<3> codeHeading;
  B_FixString<11> textHeading;
  B_FixString<20> text1;
  B_FixString<20> text2;
  B_FixString<20> text3;
  B_FixString<28> text4;
  B_FixString<27> text5;
};
// Two bytes per character: the strings hold 129 characters, hence 258 bytes, and the head takes
// the other 28.
static_assert(sizeof(ChoiceText) == 286);

struct QuestionText {
  TextHead head;
  B_FixString<16> heading;
  B_FixString<17> textH;
  B_FixString<17> textU;
};
static_assert(sizeof(QuestionText) == 128);

// Counts on from `validRows`, which must be 0 beforehand for the first entry to land in row 1.
void showRows(ListDialog& dialog, std::initializer_list<std::initializer_list<B_String>> rows) {
  for (const auto& cells : rows) dialog.setRow(++dialog.validRows, cells);
  dialog.writePage();
}

}  // namespace

void P_hilfeprofilauswahl(const short& y, const short& x, B_String& result, B_String& key) {
  const auto text = loadText<ChoiceText>(u"HIPRFIHO.bas1");
  const ErrorLine line{406022010};
  ListDialog dialog({.columns = {{text.codeHeading, 3, 3}, {text.textHeading, 11, 28}},
                     .rows = 5,
                     .singlePage = true});
  gosub(80031, [&] { dialog.open(x, y, {}); });
  gosub(80041, [&] {
    showRows(dialog, {{u"1", text.text1},
                      {u"2", text.text2},
                      {u"3", text.text3},
                      {u"4", text.text4},
                      {u"5", text.text5}});
  });
  gosub(80051, [&] { result = dialog.run(key) ? dialog.cursorCell(1) : u""; });
}

void P_hilfetypabfrage(const short& y, const short& x, B_String& result, B_String& key) {
  const auto text = loadText<QuestionText>(u"HIPRFIHO.bas2");
  const ErrorLine line{406022020};
  if (!context().GetVersionS().contains(u"U")) {
    result = u"H";
    return;
  }
  // Cleared beforehand because the last step assigns only after a choice.
  result = u"";
  ListDialog dialog({.columns = {{text.heading, 17, 17}}, .rows = 2, .singlePage = true});
  gosub(80131, [&] { dialog.open(x, y, {}); });
  // The order is tied to the test of `dialog.row` below: row 1 means "H" and row 2 means "U".
  gosub(80141, [&] { showRows(dialog, {{text.textH}, {text.textU}}); });
  gosub(80151, [&] {
    if (dialog.run(key)) result = dialog.row == 1 ? u"H" : u"U";
  });
}

}  // namespace z6hi
