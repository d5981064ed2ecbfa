// The two paged lists.
#include "Z6Hi/construction/HIROLDAT.h"

#include "Z6Hi/common/KeyedPages.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/construction/HIROLDAT_kinds.h"
#include "platform/widgets/notices.h"

namespace z6hi {
namespace {

using namespace shutters;

// Also the size of the array that keeps one value for each row in P_hiroldat_systemeprofile.
constexpr int kRows = 15;

// What tells the two lists apart while they page.
struct ListTraits {
  int raiseLine;
  KeyedList::Labels labels;
  std::int32_t rowLabel;
  std::int32_t keyLoopLabel;
  bool showsRowByRow;
};

constexpr ListTraits kExecutionList{.raiseLine = 351,
                                    .labels = {4002, 4003, 4004},
                                    .rowLabel = 4005,
                                    .keyLoopLabel = 4006,
                                    .showsRowByRow = false};
constexpr ListTraits kRecordList{.raiseLine = 1318,
                                 .labels = {1002, 1003, 1004},
                                 .rowLabel = 1005,
                                 .keyLoopLabel = 1006,
                                 .showsRowByRow = true};

// The records whose keys begin with one prefix.
class RecordRange {
 public:
  // Keeps references to the file and the traits, so both have to outlive the range; the two traits
  // constants do.
  RecordRange(KeyedFile& file, B_String prefix, const ListTraits& traits)
      : file_(file), prefix_(std::move(prefix)), traits_(traits) {}

  // Looks for the first and the last record, and returns whether there are any.
  bool find() {
    range_.lowestKey = prefix_.padded(kKey.width());
    // The filler is counted for a prefix that is only the kind, so the search key reaches the full
    // key width and sorts behind the records with that prefix.
    const B_String highestKey =
        (prefix_ + B_Repeat(kKey.width() - kKind.width(), kHighestKeyCode)).padded(kKey.width());
    // Without a matching record the two searches land on either side of the gap, and the last test
    // notices it. With only "RA" and "RZ" in the file, a search for "RO" gives "RZ" as first and
    // "RA" as last key, and "RZ" <= "RA" is false.
    return findBound(btr::kGetGreaterOrEqual, range_.lowestKey, firstKey_, range_.first) &&
           findBound(btr::kGetLessOrEqual, highestKey, lastKey_, range_.last) &&
           firstKey_ <= lastKey_;
  }

  // Keys are in ascending order, so if both ends have the kind, the records between them have it
  // too. A blank or shortened kind can span several kinds and is turned down here.
  bool isOfKind(const B_String& kind) const {
    return firstKey_[kKind] == kind && lastKey_[kKind] == kind;
  }

  // Element 1 is the record of the row that is being filled.
  const B_Array<rolladendummytypehiroldat>& records() const { return records_; }

  // Runs the list in an open dialog. Returns whether the user chose.
  bool run(ListDialog& dialog, B_String& start, B_String& key,
           const std::function<void(short row)>& fillRow) {
    // The pager reads into element 1 of records_, and the callback takes its row from there
    // through records(). One buffer serves for every row, so nothing of an earlier record is left
    // when the next row is filled.
    KeyedPages pages(
        dialog,
        {.read = [&](short operation, B_String& at) { return read(operation, at); },
         .fillRow =
             [&](short row, bool hasRecord) {
               // A row without a record is filled from an emptied image, so that it does not
               // repeat the record read before.
               if (!hasRecord) records_(1).image = u"";
               gosub(traits_.rowLabel, [&] { fillRow(row); });
             },
         .marker = [&] { return file_.position(); },
         .readAt = [&](const B_String& marker,
                       B_String& at) { return file_.readAt(marker, bufferOf(records_(1)), at); },
         .source = kSource,
         .raiseLine = traits_.raiseLine,
         .labels = traits_.labels,
         .showsRowByRow = traits_.showsRowByRow,
         .backAtStart = [&] { start = u""; }});
    // The first page begins at the caller's `start` within the prefix; an empty `start` gives the
    // lowest key. The range itself still begins at the first record, so the user can page back
    // from there.
    pages.show(range_, (prefix_ + start).padded(kKey.width()));
    // Set only after the first page is shown, so that this line number holds for the key loop.
    B_set_errorline(traits_.keyLoopLabel);
    return dialog.run(key, pages.paging({.pressed = PagingStyle::Pressed::always,
                                         .cursor = PagingStyle::Cursor::topAlways,
                                         .beepsAtEnds = true}));
  }

 private:
  // `key` is taken by value because the read may put the found key into it, while range_.lowestKey
  // is needed unchanged for later comparisons.
  bool findBound(short operation, B_String key, B_String& boundKey, B_String& marker) {
    if (!delivered(file_.read(operation, bufferOf(records_(1)), key))) return false;
    boundKey = records_(1)[kKey];
    // Belongs to the record just read, so it is fetched before any other read moves the file on.
    marker = file_.position();
    return true;
  }

  // Another program may have deleted the record at which a page would have stopped.
  short read(short operation, B_String& key) {
    const short status = file_.read(operation, bufferOf(records_(1)), key);
    // Compares keys and not markers, so the limit holds even when the last record itself is gone.
    // A record added behind lastKey_ after find is not shown.
    const bool inRange = key >= range_.lowestKey && key <= lastKey_;
    return delivered(status) && !inRange ? btr::kEndOfFile : status;
  }

  KeyedFile& file_;
  B_String prefix_;
  const ListTraits& traits_;
  // Filled by find. Its lowest key is also the lower limit in read.
  KeyRange range_;
  // Those of the range's first and last record.
  B_String firstKey_;
  B_String lastKey_;
  B_Array<rolladendummytypehiroldat> records_{1, 1};
};

// These two kinds are listed for a single system; for the others the `system` argument has no
// effect on the range.
bool listsOneSystem(const B_String& kind) { return kind == u"RO" || kind == u"RU"; }

B_String prefixOf(const B_String& kind, const B_String& system) {
  // The system is padded to its full width, so that a system "12" does not also bring in the
  // records of "123".
  return listsOneSystem(kind) ? kind + system.trim().padded(kItemCode.width()) : kind;
}

ListDialog presetDialog(const B_String& kind, B_String& title) {
  constexpr int kMostColumns = 3;
  // The columns are created empty because P_hiroldat_vorbelegungen fills them in place. It also
  // sets the title and lastColumn, so this has to be done before the dialog is opened.
  ListDialog dialog({.columns = std::vector<Column>(kMostColumns), .rows = kRows});
  P_hiroldat_vorbelegungen(kind, dialog.columns, title, dialog.lastColumn);
  return dialog;
}

}  // namespace

void P_hiroldat_ausfuehrungstexte(const short& y, const short& x, const B_String& kind,
                                  B_String& start, const B_String& positionBlock, B_String& text,
                                  B_String& code, B_String& key) {
  const ErrorLine line{68520040};
  const auto texts = frmdw1hiroldat::load();
  B_set_errorline(4000);
  withFile(positionBlock, texts, 273, [&](KeyedFile& file) {
    ListDialog dialog(
        {.columns = {{texts[Line::textHeading], 30, 30}, {texts[Line::codeHeading], 3, 3}},
         .rows = kRows});
    gosub(4001, [&] {
      RecordRange range(file, kind, kExecutionList);
      // Checked before the dialog opens, so that the user gets the notice and not an empty list.
      // `text`, `code` and `key` are not written on this path.
      if (!range.find() || !range.isOfKind(kind)) {
        P_listekeinedaten();
        return;
      }
      // Kinds outside the execution kinds share one general title.
      dialog.open(x, y, texts[isExecutionKind(kind) ? titleOf(kind) : Line::executionTexts]);
      const bool chosen = range.run(dialog, start, key, [&](short row) {
        const rolladendummytypehiroldat& record = range.records()(1);
        // The order of the cells has to match the columns above and the reading of cells 1 and 2
        // after the choice.
        dialog.setRow(row, {record[kText], record[kExecutionCode]});
      });
      text = chosen ? dialog.cursorCell(1) : u"";
      code = chosen ? dialog.cursorCell(2) : u"";
    });
  });
}

void P_hiroldat_systemeprofile(const short& y, const short& x, const B_String& kind,
                               const B_String& system, B_String& start,
                               const B_String& positionBlock, B_String& first, B_String& second,
                               B_String& rowValue, B_String& key) {
  const ErrorLine line{68520040};
  const auto texts = frmdw1hiroldat::load();
  B_set_errorline(1000);
  withFile(positionBlock, texts, 1230, [&](KeyedFile& file) {
    B_String title;
    ListDialog dialog = presetDialog(kind, title);
    gosub(1001, [&] {
      RecordRange range(file, prefixOf(kind, system), kRecordList);
      if (!range.find()) {
        P_listekeinedaten();
        return;
      }
      dialog.open(x, y, title);
      // Holds the values of the page on the screen: each page turn fills the rows anew, and
      // dialog.row picks the right one after the choice. It is declared outside the callback
      // because it is needed after run returns.
      B_Array<B_String> rowValues(1, kRows);
      const bool chosen = range.run(dialog, start, key, [&](short row) {
        P_hiroldat_datenbelegen(kind, dialog.columns, range.records(), rowValues, row);
      });
      // Only a cancel clears the three outputs; when there are no records they keep the caller's
      // values.
      if (!chosen) {
        first = second = rowValue = u"";
        return;
      }
      // The column that repeats the caller's own system is passed over.
      const int column = listsOneSystem(kind) ? 2 : 1;
      // Written for execution kinds alone; for another kind a choice leaves the caller's
      // `rowValue` as it was.
      if (isExecutionKind(kind)) rowValue = rowValues(dialog.row);
      first = dialog.cursorCell(column);
      // Cells behind lastColumn are not read. For "RO", `first` comes from cell 2, and `second`
      // from cell 3 only if lastColumn is 3.
      second = column < dialog.lastColumn ? dialog.cursorCell(column + 1) : u"";
    });
  });
}

}  // namespace z6hi
