#include "Z6Hi/common/ListDialog.h"

#include <cmath>

#include "Z6Hi/common/numbers.h"
#include "platform/runtime/clock.h"
#include "platform/widgets/notices.h"

namespace z6hi {
namespace {

void showHeld(const button& pressed) {
  constexpr double kSeconds = 0.1;
  P_listepbutton(pressed);
  // The absolute value lets the wait end at midnight, too.
  for (const double start = B_timer(); std::abs(B_timer() - start) <= kSeconds;) {
  }
  P_listerbutton(pressed);
}

void answerPagingKey(ListDialog& dialog, const Paging& paging, Direction direction) {
  using Pressed = PagingStyle::Pressed;
  using Cursor = PagingStyle::Cursor;
  const auto [pressed, cursor, beepsAtEnds] = paging.style;
  const bool turns = paging.canTurn(direction);

  const button& pagingButton =
      dialog.buttons(direction == Direction::forward ? kPageOnButton : kPageBackButton);
  if (pressed == Pressed::held) {
    showHeld(pagingButton);
  } else if (pressed == Pressed::always || (pressed == Pressed::whenTurning && turns)) {
    P_f1liste_prbutton(pagingButton);
  }
  if (cursor == Cursor::topAlways || (cursor == Cursor::topWhenTurning && turns)) dialog.row = 1;

  if (turns) {
    paging.turn(direction);
  } else if (beepsAtEnds) {
    P_modfehl0_pieps();
  }
}

// Whether the layout lets the user choose the row under the cursor.
bool canChooseCursorRow(const ListDialog& dialog) {
  if (dialog.choosesValidRowsOnly && dialog.validRows <= 0) return false;
  return !dialog.choosesFilledRowsOnly || !dialog.cursorCell(dialog.firstColumn).isBlank();
}

}  // namespace

void describeColumn(liste& target, const Column& column) {
  target.ueberschrift = column.heading;
  target.ueberschriftlaenge = saturated<short>(column.headingLength);
  target.breite = saturated<short>(column.width);
}

Paging numberedPages(int& page, int pageCount, PagingStyle style, std::function<void()> show) {
  return {.style = style,
          .canTurn =
              [&page, pageCount](Direction direction) {
                return direction == Direction::forward ? page < pageCount : page > 1;
              },
          .turn =
              [&page, show = std::move(show)](Direction direction) {
                page += stepOf(direction);
                show();
              }};
}

KeyHook labelPagingKeys(std::int32_t pageBackLabel, std::int32_t pageOnLabel) {
  return [=](const B_String& key) {
    if (key == u"BILDZ") B_set_errorline(pageBackLabel);
    if (key == u"BILDV") B_set_errorline(pageOnLabel);
  };
}

ListDialog::ListDialog(const Layout& layout)
    : buttons(1, layout.buttonCount),
      firstColumn(layout.firstColumn),
      lastColumn(static_cast<short>(firstColumn + std::ssize(layout.columns) - 1)),
      rows(saturated<short>(layout.rows)),
      rowHeight(layout.rowHeight),
      singlePage(layout.singlePage ? 1 : 0),
      choosesValidRowsOnly(layout.choosesValidRowsOnly),
      choosesFilledRowsOnly(layout.choosesFilledRowsOnly) {
  columns.redim(0, lastColumn);
  for (int number = firstColumn; const Column& column : layout.columns) {
    describeColumn(columns(number++), column);
  }
}

void ListDialog::open(short x, short y, const B_String& title) {
  P_listewerte(x, y, lastColumn, firstColumn, rows, rowHeight, singlePage, buttons, title, columns);
}

void ListDialog::setCell(int column, int rowNumber, const B_String& text) {
  columns(column).zeile(rowNumber).text = text;
}

void ListDialog::setRow(int rowNumber, std::initializer_list<B_String> cells) {
  int column = 1;
  for (const B_String& text : cells) setCell(column++, rowNumber, text);
  while (column <= lastColumn) setCell(column++, rowNumber, {});
}

void ListDialog::writeRow(int rowNumber) const {
  const auto number = static_cast<short>(rowNumber);
  P_listeschreiben(firstColumn, lastColumn, number, columns, number);
}

void ListDialog::writePage(short fromRow) const {
  P_listeschreiben(firstColumn, lastColumn, rows, columns, fromRow);
}

void ListDialog::writeFullPage() {
  validRows = rows;
  writePage();
}

void ListDialog::showPagingButtons(bool onFirstPage, bool onLastPage) const {
  if (singlePage == 0) P_listeknoepfe(onFirstPage, onLastPage, buttons);
}

bool ListDialog::run(B_String& key, const Paging& paging, const KeyHook& hook) {
  for (key = u" ";;) {
    key = P_grcurs02(row, firstColumn, lastColumn, validRows, buttons, columns);
    if (hook) hook(key);
    if (key == u"ENTER" || key == u"F10") {
      if (canChooseCursorRow(*this)) return true;
      if (paging.style.beepsAtEnds) P_modfehl0_pieps();
      continue;
    }
    if (key == u"ESC" || key == u"AF4" || key == u"AF10") return false;
    if (!paging.turn) continue;
    if (key == u"BILDV") answerPagingKey(*this, paging, Direction::forward);
    if (key == u"BILDZ") answerPagingKey(*this, paging, Direction::backward);
  }
}

}  // namespace z6hi
