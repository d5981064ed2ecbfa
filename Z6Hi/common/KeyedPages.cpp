#include "Z6Hi/common/KeyedPages.h"

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/guards.h"

namespace z6hi {
namespace {

// In place of a paging direction: the page begins at a key.
constexpr short kFromKey = 0;

}  // namespace

void KeyedPages::show(KeyRange range, const B_String& startKey) {
  range_ = std::move(range);
  // A page without records leaves these, and so cannot be turned.
  top_ = {range_.first, {}};
  bottom_ = {range_.last, {}};
  showPage(startKey, kFromKey);
}

bool KeyedPages::canTurn(Direction direction) const {
  return direction == Direction::forward ? bottom_.marker != range_.last
                                         : top_.marker != range_.first;
}

// Another program may have deleted records around the page, the page's own, a bound of the range
// or the whole range among them. A page back is sure to show a record while the range holds any,
// since it falls back on the range's first page; so that is where its read ahead looks, and the
// page is already there when it begins with that record.
bool KeyedPages::readAheadOrCutRange(Direction direction) {
  if (!canTurn(direction)) return false;
  const bool forward = direction == Direction::forward;
  bool found = true;  // a refused subroutine leaves the decision to the turn, which is refused too
  gosub(labelOf(direction), [&] {
    const bool standsOnEdge = forward && standOn(bottom_);
    gosub(list_.labels.readPage, [&] {
      if (forward) {
        PageRead plan = planRead(bottom_.key, stepOf(direction), standsOnEdge);
        found = readRecord(plan.operation, plan.key);
      } else {
        PageRead plan = planFrom(range_.lowestKey, kFromKey);
        found = readRecord(plan.operation, plan.key) && list_.marker() != top_.marker;
      }
    });
  });
  if (!found) {
    if (forward) {
      range_.last = bottom_.marker;
    } else {
      range_.first = top_.marker;
    }
    showPagingButtons();
  }
  return found;
}

void KeyedPages::turn(Direction direction) {
  gosub(labelOf(direction), [&] {
    const bool forward = direction == Direction::forward;
    // The page read overwrites the edges.
    const Edge edge = forward ? bottom_ : top_;
    const bool ended = showPage(edge.key, stepOf(direction), standOn(edge));
    if (ended && !forward) {
      if (list_.backAtStart) list_.backAtStart();
      showPage(range_.lowestKey, kFromKey);
    }
  });
}

Paging KeyedPages::paging(PagingStyle style) {
  return {.style = style,
          .canTurn =
              [this, style](Direction direction) {
                const bool turns = readAheadOrCutRange(direction);
                // The beep for a refused key comes under the label of its direction, also after a
                // read ahead, whose own label is that of the page read.
                if (!turns && style.beepsAtEnds) B_set_errorline(labelOf(direction));
                return turns;
              },
          .turn = [this](Direction direction) { turn(direction); }};
}

std::int32_t KeyedPages::labelOf(Direction direction) const {
  return direction == Direction::forward ? list_.labels.pageOn : list_.labels.pageBack;
}

PageRead KeyedPages::planFrom(const B_String& startKey, short direction) const {
  PageRead plan = P_btrcodebestimmem(startKey, dialog_.rows, direction);
  plan.key = fitted(plan.key);
  return plan;
}

PageRead KeyedPages::planRead(const B_String& startKey, short direction, bool standsOnEdge) const {
  PageRead plan = planFrom(startKey, direction);
  if (direction != kFromKey) {
    // The chooser's neighbour read goes from the record that the file stands on.
    if (!standsOnEdge) plan.operation = direction > 0 ? btr::kGetGreater : btr::kGetLess;
    return plan;
  }
  const bool seeks = plan.operation == btr::kGetGreaterOrEqual && !plan.key.isBlank();
  if (B_String probe = plan.key; seeks && list_.read(plan.operation, probe) == btr::kEndOfFile) {
    return planFrom(range_.lowestKey, direction);
  }
  return plan;
}

// A record that another program has given another key is gone from where the page found it.
bool KeyedPages::standOn(const Edge& edge) const {
  B_String key = edge.key;
  return delivered(list_.readAt(edge.marker, key)) && key == edge.key;
}

bool KeyedPages::readRecord(short operation, B_String& key) const {
  const short status = list_.read(operation, key);
  if (status == btr::kKeyNotFound || status == btr::kEndOfFile) return false;
  if (!delivered(status)) raiseStatus(status, list_.source, list_.raiseLine);
  return true;
}

bool KeyedPages::showPage(const B_String& startKey, short direction, bool standsOnEdge) {
  bool ended = false;
  gosub(list_.labels.readPage, [&] {
    const PageRead plan = planRead(startKey, direction, standsOnEdge);
    ended = fillRows(plan);
    // Another program may have deleted the records at the range's bounds since they were found.
    if (dialog_.validRows > 0) {
      const bool fromStart = direction == kFromKey && plan.key == fitted(range_.lowestKey);
      if (fromStart || (ended && direction < 0)) range_.first = top_.marker;
      if (ended && direction >= 0) range_.last = bottom_.marker;
    }
    if (!list_.showsRowByRow) dialog_.writePage();
    showPagingButtons();
  });
  return ended;
}

void KeyedPages::showPagingButtons() const {
  const bool onFirstPage = !canTurn(Direction::backward);
  const bool onLastPage = !canTurn(Direction::forward);
  if (list_.showButtons) {
    list_.showButtons(onFirstPage, onLastPage);
  } else {
    dialog_.showPagingButtons(onFirstPage, onLastPage);
  }
}

bool KeyedPages::fillRows(PageRead plan) {
  const bool forward = plan.step > 0;
  Edge& firstRead = forward ? top_ : bottom_;
  Edge& lastRead = forward ? bottom_ : top_;
  const B_String& bound = forward ? range_.last : range_.first;

  bool ended = false;
  dialog_.validRows = 0;
  for (int row = plan.firstRow; row != plan.lastRow + plan.step; row += plan.step) {
    ended = ended || !readRecord(plan.operation, plan.key);
    plan.operation = forward ? btr::kGetNext : btr::kGetPrevious;
    dialog_.setRow(row, {});
    list_.fillRow(static_cast<short>(row), !ended);
    if (list_.showsRowByRow) dialog_.writeRow(row);
    if (ended) continue;

    lastRead = {list_.marker(), plan.key};
    if (++dialog_.validRows == 1) firstRead = lastRead;
    ended = list_.stopsAtBounds && lastRead.marker == bound;
  }
  return ended;
}

}  // namespace z6hi
