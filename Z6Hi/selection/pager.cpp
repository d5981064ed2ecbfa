#include "Z6Hi/selection/pager.h"

#include "Z6Hi/common/guards.h"
#include "platform/screen/drawing.h"

namespace z6hi {
namespace {

// A click here, at the origin of the mouse coordinates, cancels like Alt+F4.
constexpr Rect kCornerBox{0, 0, 20, 14};

class Pager {
 public:
  Pager(const PagedHelp& help, PageSource& source, const HelpCall& call)
      : help_(help), source_(source), call_(call), listStays_(call.flag != 0) {
    call.flag = 0;
  }
  Pager(const Pager&) = delete;
  Pager& operator=(const Pager&) = delete;

  // A list without a window of its own has no dialog; the topmost one would be the caller's.
  ~Pager() {
    if (isShown_ && windowFlag_ != 0 && !listStays_) P_graf_loeschegrafikdialog_pcopy();
  }

  std::optional<B_String> run() {
    setUp();
    if (help_.precondition) help_.precondition();
    if (drawsRowByRow()) showList();
    source_.open();
    if (!showFirstPage()) {
      P_f1auf_keinedaten(0);
      return std::nullopt;
    }
    return awaitChoice();
  }

 private:
  bool drawsRowByRow() const { return help_.drawing == PagedHelp::Drawing::rowByRow; }

  void setUp() {
    if (call_.rows < 1) B_throw(kIndexOutOfRange);
    page_.rowHeight = help_.rowHeight;
    page_.rows = call_.rows;
    page_.table.redim(0, help_.cells - 1, 1, call_.rows);
    P_f1auf_tastenkodesbelegen(keys_);

    using TitleUse = PagedHelp::TitleUse;
    const bool readsTitleFirst = help_.title && help_.titleUse == TitleUse::replacesReadFirst;
    const B_String titleReadFirst = readsTitleFirst ? help_.title() : B_String();
    P_f1auf_initliste(keys_, help_.rowHeight, help_.list, call_.x, call_.y, call_.rows,
                      page_.columnCount, titles_, buttonCount_, buttons_, buttonTexts_,
                      page_.columns, windowFlag_);
    if (windowFlag_ > 0) B_Error(windowFlag_, help_.source, help_.setUpLine);
    if (!help_.title) return;
    const B_String title = readsTitleFirst ? titleReadFirst : help_.title();
    titles_(0) = help_.titleUse == TitleUse::appended ? titles_(0) + u" " + title : title;
  }

  void showList() {
    P_f1auf_zeigeliste(page_.rowHeight, page_.rows, windowFlag_, page_.columnCount, buttonCount_,
                       buttons_, buttonTexts_, page_.columns, titles_);
    isShown_ = true;
  }

  bool showFirstPage() {
    const bool hasPrefix = call_.typed > 1;
    gosub([&] { fillPage(Direction::forward, source_.moveToStart()); });
    atStart_ = !hasPrefix || !source_.mayHaveEarlierEntries();
    if (!drawsRowByRow()) {
      if (lastRow_ == 0) return false;
      showList();
    }
    hasPagingButtons_ = hasPrefix || !atEnd_;
    if (!hasPagingButtons_) erasePagingButtons();
    drawPage();
    return lastRow_ > 0;
  }

  void erasePagingButtons() {
    for (const int number : {kFramePageUp, kFramePageDown}) {
      buttons_(number).setOn(false);
      P_graf_loeschebuttontext(buttons_(number).rect(), {0, 0, 1, 2}, colour(Colour::background));
    }
  }

  // Fills the page from its top or, going backward, from its bottom. The move that finds the page
  // full tells whether there is another one.
  void fillPage(Direction direction, bool hasEntry) {
    const bool forward = direction == Direction::forward;
    const auto rowAt = [&](int filled) {
      return static_cast<short>(forward ? filled + 1 : page_.rows - filled);
    };
    int filled = 0;
    for (; hasEntry && filled < page_.rows; hasEntry = source_.moveOn(direction)) {
      source_.put(page_, rowAt(filled++));
    }
    (forward ? atEnd_ : atStart_) = !hasEntry;
    firstRow_ = forward ? short{1} : rowAt(filled - 1);
    lastRow_ = forward ? static_cast<short>(filled) : page_.rows;
    row_ = firstRow_;
    for (; filled < page_.rows; ++filled) blankRow(rowAt(filled));
  }

  void blankRow(short row) {
    for (int column = 1; column <= page_.columnCount; ++column) {
      page_.table(column - 1, row) = B_Space(page_.columns(column).laenge);
    }
    if (drawsRowByRow()) page_.drawRow(row);
    source_.clear(page_, row);
  }

  void drawPage() {
    if (drawsRowByRow()) return;
    P_f1auf_zeigeseite(page_.rowHeight, page_.columnCount, page_.rows, page_.table, page_.columns);
    if (help_.afterPage) help_.afterPage(page_);
  }

  // A turn that finds no entry only notes the end of the list; the page stays as it is.
  void turnPage(Direction direction) {
    const bool forward = direction == Direction::forward;
    bool& atThisEnd = forward ? atEnd_ : atStart_;
    if (atThisEnd) return;
    gosub([&] {
      atThisEnd = !source_.moveBeside(forward ? lastRow_ : firstRow_, direction);
      if (atThisEnd) return;
      (forward ? atStart_ : atEnd_) = false;
      fillPage(direction, true);
    });
    drawPage();
  }

  std::optional<B_String> awaitChoice() {
    for (;;) {
      const B_String key = nextKey();
      if (key == keys_.enter || key == keys_.f10) return source_.choice(page_, row_);
      if (key == keys_.esc || key == u"M2" || key == keys_.altf4 || key == keys_.altf10) return {};
      move(key);
    }
  }

  B_String nextKey() {
    if (hasPagingButtons_) {
      P_f1auf_blaettertastenschalten(flagOf(atEnd_), flagOf(atStart_), buttons_, buttonTexts_);
    }
    B_String key;
    P_f1auf_editfeld(keys_, page_.rowHeight, page_.columnCount, page_.columns, row_,
                     colour(Colour::highlightText), colour(Colour::highlight), page_.table, key,
                     call_.x, call_.y, firstRow_, lastRow_);
    P_f1auf_zeileaktivpassiv(page_.rowHeight, page_.columnCount, row_, page_.columns, page_.table,
                             colour(Colour::text), colour(Colour::background));
    return key == u"M1" ? keyOfClick() : key;
  }

  Point mouse() const { return {call_.x, call_.y}; }

  // A button counts whether it is on or off.
  B_String keyOfClick() const {
    for (int number = 1; number <= buttonCount_; ++number) {
      if (buttons_(number).rect().encloses(mouse())) return buttons_(number).taste.str().rTrim();
    }
    return kCornerBox.encloses(mouse()) ? keys_.altf4.str() : u"M1";
  }

  void move(const B_String& key) {
    if (key == keys_.ende) row_ = lastRow_;
    if (key == keys_.pos1) row_ = firstRow_;
    if (key == keys_.hoch) row_ = row_ > firstRow_ ? static_cast<short>(row_ - 1) : lastRow_;
    if (key == keys_.runter) row_ = row_ < lastRow_ ? static_cast<short>(row_ + 1) : firstRow_;
    if (key == keys_.bildrunter) turnPage(Direction::forward);
    if (key == keys_.bildhoch) turnPage(Direction::backward);
    if (key == u"M1") moveToClickedRow();
  }

  void moveToClickedRow() {
    for (int row = firstRow_; row <= lastRow_; ++row) {
      if (rowBand(page_.columns, page_.columnCount, page_.rowHeight, row, row).encloses(mouse())) {
        row_ = static_cast<short>(row);
      }
    }
  }

  const PagedHelp& help_;
  PageSource& source_;
  const HelpCall& call_;
  const bool listStays_;

  tastenkodes keys_;
  Page page_;
  B_Array<B_String> titles_{0, 1};
  B_Array<buttonauftr> buttons_{1, 1};
  B_Array<B_String> buttonTexts_{1, 1};
  short buttonCount_ = 0;
  short windowFlag_ = 0;
  bool isShown_ = false;
  bool hasPagingButtons_ = false;

  // The rows that hold entries, the highlighted one, and whether the list ends on this page.
  short firstRow_ = 1;
  short lastRow_ = 0;
  short row_ = 1;
  bool atStart_ = true;
  bool atEnd_ = false;
};

}  // namespace

void Page::setRow(short row, std::initializer_list<B_String> cells) {
  for (int column = 0; const B_String& cell : cells) table(column++, row) = cell;
}

void Page::drawRow(short row) const {
  B_Array<B_String> cells(1, columnCount);
  for (int column = 1; column <= columnCount; ++column) cells(column) = table(column - 1, row);
  P_f1auf_schreibezeile(rowHeight, columnCount, row, columns, cells);
}

B_String runPagedHelp(const PagedHelp& help, PageSource&& source, const HelpCall& call) {
  // Outside the handler, so that an error is shown over the list that it concerns.
  Pager pager(help, source, call);
  try {
    return pager.run().value_or(call.current);
  } catch (RuntimeError) {
    call.flag = kTrue;
    reportError();
    return call.current;
  }
}

}  // namespace z6hi
