// The list dialogs of the widget library, and the one key loop that all of them run on.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "Z6Hi/common/Direction.h"
#include "platform/widgets/list_widgets.h"

namespace z6hi {

struct Column {
  B_String heading;
  int headingLength;
  int width;
};

// Writes heading, heading length and width into a column of the widgets.
void describeColumn(liste& target, const Column& column);

// The small ways in which the screens answer a paging key.
struct PagingStyle {
  enum class Pressed {
    never,
    whenTurning,  // the button looks pressed only when the page turns
    always,
    held,  // always, and for a tenth of a second
  };
  enum class Cursor {
    topWhenTurning,
    topAlways,  // to row 1 even when the page does not turn
    kept,
  };

  Pressed pressed = Pressed::never;
  Cursor cursor = Cursor::topWhenTurning;
  bool beepsAtEnds = false;
};

// How a list pages. Without `turn` the paging keys do nothing.
struct Paging {
  PagingStyle style{};
  std::function<bool(Direction)> canTurn{};
  std::function<void(Direction)> turn{};
};

// Paging by page number: `page` moves between 1 and `pageCount`, and `show` fills the new page.
// `page` must outlive the result.
Paging numberedPages(int& page, int pageCount, PagingStyle style, std::function<void()> show);

// A screen's own answer to a key, asked first. It may change the key's name; the loop then acts on
// the new one.
using KeyHook = std::function<void(B_String& key)>;

// The hook of a screen that marks a line label for each paging key, whether the page turns or not.
KeyHook labelPagingKeys(std::int32_t pageBackLabel, std::int32_t pageOnLabel);

// The members are open because some screens hand the arrays to exported procedures of their own.
struct ListDialog {
  struct Layout {
    std::vector<Column> columns{};
    int rows = 0;
    bool singlePage = false;  // no paging buttons
    short firstColumn = 1;    // the number of the first of `columns`
    short rowHeight = kCellHeight;
    short buttonCount = 4;
    // While no row is valid, Enter and F10 choose nothing and the cursor goes on.
    bool choosesValidRowsOnly = false;
    // The same on a row whose first cell is blank, for a list whose cursor may reach such rows.
    bool choosesFilledRowsOnly = false;
  };

  // Prepares the arrays, which run from column 0; nothing is shown yet.
  explicit ListDialog(const Layout& layout);

  // Shows the empty dialog at a text column and line. It stays when the procedure returns.
  void open(short x, short y, const B_String& title);

  // The 50 characters of a cell.
  B_String cell(int column, int rowNumber) const { return columns(column).zeile(rowNumber).text; }
  // That of the cursor row.
  B_String cursorCell(int column) const { return cell(column, row); }
  void setCell(int column, int rowNumber, const B_String& text);
  // Sets the cells from column 1 on; the shown columns behind them become blank.
  void setRow(int rowNumber, std::initializer_list<B_String> cells);

  void writeRow(int rowNumber) const;
  // Writes the rows up to `rows`; the widgets take a `fromRow` of 0 for 1.
  void writePage(short fromRow = 1) const;
  // The same for a page on which every row can be chosen.
  void writeFullPage();
  void showPagingButtons(bool onFirstPage, bool onLastPage) const;

  // Runs the cursor until the user chooses ("ENTER", "F10") or cancels ("ESC", "AF4", "AF10"), and
  // returns true for a choice. `key` holds the name of each key as it comes. A choice that the
  // layout refuses beeps where the paging beeps at the ends.
  bool run(B_String& key, const Paging& paging = {}, const KeyHook& hook = {});

  B_Array<liste> columns;
  B_Array<button> buttons;
  short firstColumn;
  short lastColumn;
  short rows;
  short rowHeight;
  short singlePage;     // the widgets' flag: 0 for a paged list
  short validRows = 0;  // the cursor moves over rows 1 to this
  short row = 1;        // the cursor row
  bool choosesValidRowsOnly;
  bool choosesFilledRowsOnly;
};

}  // namespace z6hi
