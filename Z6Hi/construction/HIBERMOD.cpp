/*
 * Shows a paged list of modes and returns the code of the chosen row. P_hibermod01 splits the mode
 * from its group, loads the contents, then opens and runs a Chooser. The user moves through the
 * pages of a plan, made of file pages and reference pages, and on into a directory where one is
 * offered. Two page numbers record the place: directoryPage_ decides whether the directory is
 * shown, and page_ is the place in the plan.
 */
#include "Z6Hi/construction/HIBERMOD.h"

#include <algorithm>
#include <utility>

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/screen_texts.h"
#include "Z6Hi/construction/HIBERMOD_plan.h"
#include "Z6Hi/construction/HIBERMOD_rows.h"
#include "platform/widgets/notices.h"

namespace z6hi {
namespace {

using namespace modes;

constexpr int kCodeColumn = 1;
constexpr int kTextColumn = 2;
constexpr int kMarkColumn = 3;  // without "*" it is the last column, and holds the extra field

// Groups 1 and 2 offer only the first modes.
constexpr bool isShortGroup(short group) { return group == 1 || group == 2; }
constexpr short kShortGroupRows = 8;

struct frmdw1hibermod01 {
  TextHead head;
  B_FixString<40> title;
  B_FixString<4> codeHeading;
  B_FixString<4> extraHeading;
  B_FixString<40> modeHeading;
  B_FixString<40> headingB;
  B_FixString<40> headingKWithU;
  B_FixString<40> headingK;
  B_FixString<40> headingH;
  B_FixString<40> headingI;
  B_FixString<4> directoryCodeHeading;
  B_FixString<40> directoryHeading;
};
static_assert(sizeof(frmdw1hibermod01) == 692);

using frmdwrollhibermod01 = TextLines<1, 40>;
static_assert(sizeof(frmdwrollhibermod01) == 108);

// What the caller asks for, with the mode already split from its group.
struct Request {
  // Refers to the caller's string, so a request must not outlive the call.
  const B_String& letters;
  short mode;
  short group;
  B_String start;
};

// What the list can show.
struct Contents {
  Contents(B_String& directoryBlock, short& directoryFlag)
      : directory(directoryBlock, directoryFlag) {}

  // False when the calculation-mode file has nothing.
  bool load(const Request& request);

  ModeFile file;
  RowCounts rowCounts{};
  std::vector<Row> references;
  StandardDirectory directory;
};

bool Contents::load(const Request& request) {
  // Stays false when gosub refuses the body at its depth limit, so the caller then reports that
  // there is no data.
  bool hasRecords = false;
  gosub(30010, [&] { hasRecords = file.open(request.letters); });
  if (!hasRecords) return false;
  gosub(30020, [&] {
    rowCounts = file.rowCounts();
    references = fetchReferences();
    // The count for F comes from the fetched references. It must be in place before a Chooser is
    // built, because the page plan is computed from these counts.
    rowCounts[static_cast<int>(Section::F)] = static_cast<int>(references.size());
  });
  // In single-page mode neither "T" nor paging leads to the directory, so it is not prepared.
  if (directory.isOffered() && request.mode != kSinglePageMode) directory.prepare();
  return true;
}

ListDialog::Layout layoutOf(const Request& request, const frmdw1hibermod01& texts) {
  std::vector<Column> columns = {{texts.codeHeading, 4, 4}, {u" ", 50, 50}};
  // With "*" the mark is column 3 and the extra field column 4; without it the extra field moves
  // up to 3. Code that fills the extra field therefore goes through lastColumn.
  if (request.letters.contains(u"*")) columns.push_back({u" ", 1, 1});
  columns.push_back({texts.extraHeading, 4, 4});
  return {.columns = std::move(columns),
          .rows = kRowsPerPage,
          .singlePage = request.mode == kSinglePageMode};
}

// Turns keys into pages. It holds references to the request and the contents, so both must outlive
// it, and the contents must be loaded before it is constructed.
class Chooser {
 public:
  Chooser(const Request& request, Contents& contents)
      : request_(request),
        contents_(contents),
        plan_(request.letters, request.mode, request.group, contents.rowCounts),
        dialog_(layoutOf(request, texts_)) {}

  void open(short x, short y);
  void run(B_String& key, B_String& value);

 private:
  void answerHotKey(const B_String& key);
  void pageForward();
  void pageBack();
  bool stepBack();
  void enterDirectory();
  void leaveDirectory();

  void showPage(int page);
  void showFilePage(int page);
  void showReferencePage(int page);
  void showDirectoryPage(int page);
  void beginPlanPage(int page, std::optional<Section> section);
  void fillRows(int page, const std::function<Row(int number)>& rowOfNumber);
  void showHeadings(std::initializer_list<B_String> headings);
  B_String headingOf(Section section) const;

  const Request& request_;
  Contents& contents_;
  const PagePlan plan_;
  // Must stay declared before dialog_: members are initialised in the order of declaration, and
  // layoutOf reads these texts.
  const frmdw1hibermod01 texts_ = loadText<frmdw1hibermod01>(u"HIBERMOD.bas1");
  const frmdwrollhibermod01 rollTexts_ = loadText<frmdwrollhibermod01>(u"HIBERMOD.roll");
  ListDialog dialog_;
  int page_ = kNoPage;  // of the plan; while the directory is shown, the page to step back from
  int directoryPage_ = kNoPage;  // while the directory is shown
};

void Chooser::open(short x, short y) {
  gosub(40110, [&] { dialog_.open(x, y, texts_.title); });
  // Set even when the directory is shown first, because stepBack searches from this page when the
  // user leaves the directory.
  page_ = plan_.startPage(request_.start);
  StandardDirectory& directory = contents_.directory;
  if (startsInDirectory(request_.start) && directory.isOffered() && directory.isOpen()) {
    showDirectoryPage(1);
  } else {
    showPage(page_ == kNoPage ? plan_.firstPage() : page_);
  }
}

void Chooser::run(B_String& key, B_String& value) {
  // Every turn is permitted here, since pageForward and pageBack find the ends themselves and then
  // leave the page as it is.
  const Paging paging = {
      .style = {.pressed = PagingStyle::Pressed::always, .cursor = PagingStyle::Cursor::kept},
      .canTurn = [](Direction) { return true; },
      .turn = [&](Direction way) { way == Direction::forward ? pageForward() : pageBack(); }};
  const bool chosen = dialog_.run(key, request_.mode == kSinglePageMode ? Paging() : paging,
                                  [&](const B_String& name) { answerHotKey(name.uCase()); });
  // On a cancel `value` stays empty, as P_hibermod01 emptied it beforehand.
  if (chosen) value = dialog_.cursorCell(kCodeColumn).rTrim();
}

void Chooser::answerHotKey(const B_String& key) {
  // "T" is reserved for the directory: even when that is not offered, the key is not looked up in
  // the plan.
  if (key == u"T") {
    if (contents_.directory.isOffered() && request_.mode != kSinglePageMode) enterDirectory();
  } else if (const std::optional<Section> target = plan_.targetOfHotKey(key)) {
    showPage(firstPageOf(*target));
  }
}

void Chooser::pageForward() {
  // Tested first, because page_ is not the page on screen while the directory is shown.
  if (directoryPage_ != kNoPage) {
    if (directoryPage_ < contents_.directory.pageCount()) showDirectoryPage(directoryPage_ + 1);
  } else if (page_ == plan_.lastPage() && contents_.directory.isOffered()) {
    enterDirectory();
  } else if (plan_.isReferencePage(page_ + 1)) {
    showReferencePage(page_ + 1);
  } else {
    gosub(50120, [&] {
      const std::optional<int> next = plan_.pageAfter(page_);
      if (!next) return;
      *next == firstPageOf(Section::F) ? showReferencePage(*next) : showFilePage(*next);
      // The paging style keeps the cursor's row, so the move to the top is made here. Turns taken
      // by the reference branch above leave the row alone.
      dialog_.row = 1;
    });
  }
}

void Chooser::pageBack() {
  // The comparisons rely on kNoPage being neither 1 nor above it. Directory page 3 goes back to 2,
  // and page 1 goes back to the plan.
  if (directoryPage_ > 1) {
    showDirectoryPage(directoryPage_ - 1);
  } else if (directoryPage_ == 1) {
    leaveDirectory();
  } else if (plan_.isReferencePage(page_ - 1)) {
    showReferencePage(page_ - 1);
  } else {
    stepBack();
  }
}

// False when there is no page to step back to.
bool Chooser::stepBack() {
  // Looked up outside the subroutine, so the result tells whether an earlier page exists, even if
  // gosub refuses to show it.
  const std::optional<int> previous = plan_.pageBefore(page_);
  gosub(50110, [&] {
    if (!previous) return;
    showFilePage(*previous);
    dialog_.row = 1;
  });
  return previous.has_value();
}

void Chooser::enterDirectory() {
  showDirectoryPage(1);
  // One behind the last page, so that a search for the page before it can find the last page
  // itself: with last page 6, it starts from 7.
  page_ = plan_.lastPage() + 1;
}

void Chooser::leaveDirectory() {
  // The way back leads to the last reference page, else to the nearest earlier page of the plan,
  // else to the fallback below.
  if (plan_.hasPages(Section::F)) {
    showReferencePage(plan_.lastPageOf(Section::F));
  } else if (!stepBack()) {
    // The maximum keeps the page from falling below the first one when the plan's last page is
    // smaller.
    showPage(std::max(plan_.lastPage(), plan_.firstPage()));
    dialog_.row = 1;
  }
}

void Chooser::showPage(int page) {
  plan_.showsReferences(page) ? showReferencePage(page) : showFilePage(page);
}

void Chooser::showFilePage(int page) {
  gosub(40030, [&] {
    beginPlanPage(page, sectionOfFilePage(page));
    fillRows(page, [&](int number) { return contents_.file.row(number); });
    if (page == 1 && isShortGroup(request_.group)) {
      // Must come after fillRows, which sets validRows, and before writePage. validRows is passed
      // by reference and comes back as kShortGroupRows, with the rows behind it blanked.
      P_getmasktext(dialog_.columns, request_.group, dialog_.validRows, dialog_.rows,
                    dialog_.lastColumn);
    }
    dialog_.writePage();
  });
}

void Chooser::showReferencePage(int page) {
  gosub([&] {
    const std::vector<Row>& references = contents_.references;
    beginPlanPage(page, Section::F);
    // Turns the plan's page number into one that counts from 1 within F: if F began at page 10,
    // page 11 would become 2.
    fillRows(page - firstPageOf(Section::F) + 1, [&](int number) {
      // Row numbers count from 1 and the vector from 0; numbers behind the last reference give
      // blank rows.
      return number <= std::ssize(references) ? references[number - 1] : Row();
    });
    dialog_.writePage();
  });
}

void Chooser::showDirectoryPage(int page) {
  gosub(20036, [&] {
    directoryPage_ = page;
    showHeadings({texts_.directoryCodeHeading, texts_.directoryHeading, u""});
    dialog_.row = 1;
    fillRows(page, [&](int number) { return contents_.directory.row(number); });
    dialog_.writePage();
    // Paging back is never marked as at its end, because the first directory page still leads back
    // into the plan.
    dialog_.showPagingButtons(false, page == contents_.directory.pageCount());
  });
}

// A mode page has no section.
void Chooser::beginPlanPage(int page, std::optional<Section> section) {
  page_ = page;
  // Ends the directory state, so that the paging keys act on the plan again.
  directoryPage_ = kNoPage;
  // The last page counts as the end only when the directory is withdrawn, since paging forward can
  // otherwise lead into it.
  dialog_.showPagingButtons(page == plan_.firstPage(),
                            page == plan_.lastPage() && contents_.directory.isWithdrawn());
  showHeadings({texts_.codeHeading, section ? headingOf(*section) : texts_.modeHeading.str()});
}

// Both the page and the numbers of the rows count from 1.
void Chooser::fillRows(int page, const std::function<Row(int number)>& rowOfNumber) {
  dialog_.validRows = 0;
  for (short row = 1; row <= kRowsPerPage; ++row) {
    const Row shown = rowOfNumber((page - 1) * kRowsPerPage + row);
    dialog_.setRow(row, {shown.code, shown.text, shown.mark});
    // Must follow setRow: without "*" the mark's column is also the last one, and the extra field
    // has to replace the mark there.
    dialog_.setCell(dialog_.lastColumn, row, shown.extra);
    // Ends as the last row that has a code, so blank rows between filled ones are counted in.
    if (!shown.code.isBlank()) dialog_.validRows = row;
  }
}

// From column 1 on; the columns behind them keep their headings.
void Chooser::showHeadings(std::initializer_list<B_String> headings) {
  short column = 0;
  for (const B_String& heading : headings) dialog_.columns(++column).ueberschrift = heading;
  P_listeueberschiftausgeben(1, column, dialog_.columns);
}

B_String Chooser::headingOf(Section section) const {
  // clang-format off
  switch (section) {
    case Section::B: return texts_.headingB;
    case Section::K: return request_.letters.contains(u"U") ? texts_.headingKWithU : texts_.headingK;
    case Section::H: return texts_.headingH;
    case Section::I: return texts_.headingI;
    case Section::R: return rollTexts_.line(1);
    // A missing key gives an empty heading, because no fallback is passed.
    case Section::G: return resourceText(u"HIBERMOD.FLIEGENGITTER");
    case Section::J: return resourceText(u"HIBERMOD.JALOUSIE");
    case Section::C: return resourceText(u"HIBERMOD.CMODI");
    case Section::F: return resourceText(u"HIBERMOD.KONSBEZUG");
  }
  // clang-format on
  return {};
}

}  // namespace

void P_hibermod01(B_String& key, B_String& value, const B_String& letters, short& mode,
                  const short& y, const short& x, B_String& directoryBlock, short& directoryFlag) {
  // Stands outside the try, so that the caller's number comes back only after the handler has
  // reported.
  const ErrorLine line{403002010};
  B_set_errorline(1000);
  try {
    short group = 0;
    // Changes the caller's `mode` as well, since the parameter is passed on by reference.
    P_varvor(mode, group);
    Request request{letters, mode, group, {}};
    // Takes over the start value and empties the caller's variable, so that missing data or a
    // cancel leaves it empty.
    gosub(29010, [&] { request.start = std::exchange(value, {}); });

    Contents contents(directoryBlock, directoryFlag);
    if (!contents.load(request)) {
      P_listekeinedaten();
      return;
    }
    Chooser chooser(request, contents);
    gosub(10010, [&] {
      chooser.open(x, y);
      gosub(50101, [&] { chooser.run(key, value); });
    });
  } catch (RuntimeError) {
    reportError();
  }
}

void P_varvor(short& code, short& group) {
  const ErrorLine line{403002000};
  const auto hundreds = static_cast<short>(code / 100);
  const auto mode = static_cast<short>(code % 100);
  // 215 splits into group 2 and mode 15, provided that 15 does not exceed kSinglePageMode. A code
  // outside 100 to 499 stays whole and `group` is not written, which is why P_hibermod01 starts it
  // at 0.
  if (hundreds < 1 || hundreds > 4 || mode > kSinglePageMode) return;
  code = mode;
  group = hundreds;
}

void P_getmasktext(B_Array<liste>& columns, const short& type, short& from, const short& to,
                   const short& column) {
  const ErrorLine line{403002000};
  // `from` is input and output: groups 1 and 2 replace the caller's value with 8, while other
  // types keep it and blank the rows behind it.
  if (isShortGroup(type)) from = kShortGroupRows;
  for (int row = from + 1; row <= to; ++row) {
    // When `column` is 3 too, that cell is cleared twice to the same effect.
    for (const int blanked : {kCodeColumn, kTextColumn, kMarkColumn, int{column}}) {
      columns(blanked).zeile(row).text = B_String();
    }
  }
}

}  // namespace z6hi
