/*
 * Draws column lists and an alert box on a test screen and checks the text, pixels and cursor row
 * that result. A test opens the dialog first, because drawing rows and moving the cursor both work
 * on the dialog and the columns that were set up there. Keys are queued before the call that
 * consumes them, and the row variable carries the cursor position in and out.
 */
#include "platform/screen/keys.h"
#include "platform/widgets/list_widgets.h"
#include "platform/widgets/notices.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

class ListWidgets : public LibraryTest {
 protected:
  // Two columns whose rows read "R01 text" to "R20 text".
  void open(short rows, short x = 5, short y = 5, const B_String& title = u"Titel") {
    // Three places turn "R01cut" into "R01", so "cut" on the screen would mean that a cell ran
    // over its column.
    columns(1).breite = 3;
    columns(2).ueberschriftlaenge = 4;
    for (int i = 1; i <= kListRows; ++i) {
      columns(1).zeile(i).text = numbered(u"R", i) + u"cut";
      columns(2).zeile(i).text = u"text";
    }
    P_listewerte(x, y, 2, 1, rows, 14, 0, buttons, title, columns);
  }
  B_String cursor(short validRows) { return P_grcurs02(row, 1, 2, validRows, buttons, columns); }

  B_Array<liste> columns{1, 2};
  B_Array<button> buttons{1, 4};
  short row = 1;
};

TEST_F(ListWidgets, RowsBeyondTheDialogAreClippedAndABackwardRangeIsThePage) {
  open(3);
  P_listeschreiben(1, 2, 2, columns, 2);
  EXPECT_THAT(screenNow(), AllOf(HasSubstr("R02"), Not(HasSubstr("R01")), Not(HasSubstr("cut"))));
  P_listeschreiben(1, 2, 20, columns, 3);
  EXPECT_THAT(screenNow(), AllOf(HasSubstr("R03"), Not(HasSubstr("R04"))));
  P_listeschreiben(1, 2, 0, columns, 3);
  EXPECT_THAT(screenNow(), HasSubstr("R01"));
}

TEST_F(ListWidgets, TheCursorStaysOnValidRowsAndNamesItsKeys) {
  open(5);
  P_listeschreiben(1, 2, 5, columns, 0);
  const struct {
    short start;
    const char* keys;
    short row;
    B_String name;
  } cases[] = {{9, "pgdn", 3, u"BILDV"},
               {0, "up pgup", 3, u"BILDZ"},
               {3, "down ä", 1, fromUtf8("ä")},
               {1, "end f7", 3, keys::function(7)},
               {1, "click:R04 click:▲", 1, u"BILDZ"},
               {1, "dblclick:R04 dblclick:R02", 2, u"ENTER"},
               {2, "click:40,62", 2, u"ESC"}};
  // Five rows are drawn but cursor(3) accepts three, so the clicks on R04 are passed over. The
  // last key ends the call and is returned by name: from row 3, "down" wraps to row 1 and "ä"
  // comes back.
  for (const auto& c : cases) {
    row = c.start;
    press(c.keys);
    EXPECT_EQ(cursor(3), c.name) << c.keys;
    EXPECT_EQ(row, c.row) << c.keys;
  }
}

TEST_F(ListWidgets, ADialogReplacesTheOneBeforeAndStaysOnTheScreen) {
  open(2, 1, 1, u"Erste");
  open(20, 200, 200, u"Zweite");
  P_listeschreiben(1, 2, 20, columns, 1);
  EXPECT_THAT(screenNow(), AllOf(Not(HasSubstr("Erste")), HasSubstr("R20"), HasSubstr("Enter")));
  layer().RemoveDialog();
  EXPECT_EQ(screenNow(), "");
  EXPECT_TRUE(isPainted({630, 455}, platform::kDesktop));
}

TEST_F(ListWidgets, AnAlertGivesBackWhatItCovered) {
  open(20, 35);
  P_listeschreiben(1, 2, 20, columns, 1);
  const std::string before = screenNow();
  press("x click:1,1 click:OK");
  // The texts start at index 0, whose entry must not appear; the long text comes from index 1.
  P_alertbox({}, 0, 0, 1, B_Array<B_String>::from(0, {u"unread", B_Repeat(100, 'w')}), {}, {}, 0);
  EXPECT_THAT(lastScreen(),
              AllOf(HasSubstr("www"), Not(HasSubstr("unread")), Not(HasSubstr("R11"))));
  EXPECT_EQ(screenNow(), before);
}

TEST_F(ListWidgets, AScriptThatRunsOutIsNoRuntimeError) {
  // No key is queued, so cursor() runs out of input at once.
  open(0);
  EXPECT_THROW(cursor(0), platform::ScriptFailure);
}

}  // namespace
}  // namespace z6hi
