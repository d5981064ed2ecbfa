// The one pager that every paged selection help runs on. A help gives it a description, a source of
// entries and the caller's arguments; the pager does the window, the paging, keys and mouse, the
// local error handler and the clean-up.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "Z6Hi/common/Direction.h"
#include "Z6Hi/selection/list_frame.h"

namespace z6hi {

// The arguments that all paged helps have in common.
struct HelpCall {
  const B_String& current;  // the field's value, returned on a cancel and after an error
  short& x;                 // in: the list's position; out: the last position of the mouse
  short& y;
  short rows;
  short typed;  // the cursor column in the field: characters typed + 1
  short& flag;  // in: non-zero leaves the list on the screen; out: 0, or -1 after an error
};

// `typed` for a help that never starts at a prefix.
inline constexpr short kNothingTyped = 1;

// What the user has typed into the field so far.
inline B_String typedPrefix(const B_String& current, short typed) {
  return typed > 1 ? current.leftB(typed - 1) : B_String();
}

// The page on the screen, in the form in which the list frame takes it.
struct Page {
  short rowHeight = 0;
  short rows = 0;
  short columnCount = 0;
  B_Array<listeauftr> columns{1, 1};
  B_Array<B_String> table;  // column less one, row

  // Stores the cells of a row, from the first column on.
  void setRow(short row, std::initializer_list<B_String> cells);
  void drawRow(short row) const;
};

// The entries of a list, walked in either direction. The source stands on one entry at a time.
// The three moves return false when there is no such entry.
class PageSource {
 public:
  virtual ~PageSource() = default;

  // Called once, inside the help's error handler.
  virtual void open() {}

  // To the entry that the list starts with.
  virtual bool moveToStart() = 0;
  // To the neighbour of the entry that was put into `row`.
  virtual bool moveBeside(short row, Direction direction) = 0;
  // To the neighbour of the present entry.
  virtual bool moveOn(Direction direction) = 0;

  // Puts the present entry into a row of the page. In a list drawn row by row it draws it, too.
  virtual void put(Page& page, short row) = 0;
  // Called for a row without an entry, once its cells are blank.
  virtual void clear(const Page& /*page*/, short /*row*/) {}

  // Whether entries may lie before the start when a prefix was typed.
  virtual bool mayHaveEarlierEntries() const { return true; }
  // What choosing a row returns; nothing stands for the current value.
  virtual std::optional<B_String> choice(const Page& page, short row) const {
    return page.table(0, row);
  }
};

struct PagedHelp {
  enum class Drawing {
    wholePages,  // the window opens once the first page is read; each page is drawn when complete
    rowByRow,    // the window opens before the source does; each row is drawn as it is read
  };

  // Which of two failures is reported depends on when the title is read.
  enum class TitleUse {
    replacesReadFirst,  // read before the list description, whose title it replaces
    replaces,           // read after it
    appended,           // read after it, and put behind its title and a blank
  };

  short list;  // the number of the list description
  short rowHeight = 11;
  short cells = 2;  // of a row in the page table; the list may show fewer
  Drawing drawing = Drawing::wholePages;

  // Where a list description that cannot be read is raised.
  std::string_view source;
  int setUpLine;

  // Without it the title of the list description stands.
  std::function<B_String()> title{};
  TitleUse titleUse = TitleUse::replacesReadFirst;
  // Runs after the set-up, before anything is shown or opened.
  std::function<void()> precondition{};
  // Runs after a whole page was drawn.
  std::function<void(const Page&)> afterPage{};
};

// Returns the user's choice, or the current value. The caller has set its error line.
B_String runPagedHelp(const PagedHelp& help, PageSource&& source, const HelpCall& call);

}  // namespace z6hi
