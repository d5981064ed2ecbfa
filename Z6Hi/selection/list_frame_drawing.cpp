#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/screen_texts.h"
#include "Z6Hi/selection/list_frame.h"
#include "Z6Hi/selection/list_frame_geometry.h"
#include "platform/screen/ZLayer.h"
#include "platform/screen/drawing.h"

namespace z6hi {
namespace {

void drawRule(const Rect& window, int y) {
  P_graf_line({window.x1 + 1, y}, {window.x2 - 1, y}, colour(Colour::rule));
}

void openWindow(const Rect& window, const listeauftr& firstColumn) {
  const auto [x1, y1, x2, y2] = window;
  const Rect frame{x1, y1 - 1, x2, y2};
  P_graf_erzeugegrafikdialog_line(firstColumn.stil < 0 ? 7 : 5, frame, colour(Colour::background));
  P_graf_rahmen(frame, colour(Colour::rule));
  P_graf_schatten({x1 + 8, y2 + 1, x2 + 8, y2 + 7});
  P_graf_schatten({x2 + 1, y1 + 7, x2 + 8, y2 + 7});
  P_graf_loeschetiteltext({x1 + 1, y1, x2 - 1, y1 + 12}, colour(Colour::titleBar));
  P_graf_malerechteck({x1 + 1, firstColumn.y1 - 12, x2 - 1, firstColumn.y1 - 1},
                      colour(Colour::headingBand));
}

void drawButtonText(const buttonauftr& button, const B_String& text) {
  P_graf_text_button({button.x1, button.y1}, text, colour(Colour::buttonText));
}

void drawButtons(const B_Array<buttonauftr>& buttons, const B_Array<B_String>& texts) {
  for (const int number : {kFramePageUp, kFramePageDown, kFrameEnter}) {
    Rect face = buttons(number).rect();
    face.y2 += 3;
    P_graf_erzeugeknopf_line(face, colour(Colour::buttonFace));
  }
  for (int number = kFramePageUp; number <= kFrameEnter; ++number) {
    if (!texts(number).empty()) drawButtonText(buttons(number), texts(number));
  }
}

void switchButton(buttonauftr& button, const B_String& text, bool on) {
  button.setOn(on);
  if (on) {
    drawButtonText(button, text);
  } else {
    P_graf_loeschebuttontext(button.rect(), {2, 1, -2, 0}, colour(Colour::buttonFace));
  }
}

// How a row of some height is highlighted; all values count from the row's top.
struct RowLook {
  // What is painted of column 1, which may hold a sketch beside or instead of its text.
  enum class FirstColumn { whole, textOnly, nothing };

  int bandTop;
  int bandBottom;
  int textTop;
  FirstColumn firstColumn = FirstColumn::whole;
};

RowLook lookFor(int rowHeight) {
  switch (rowHeight) {
    case 11:
    case 30:
      return {1, 10, 1};
    case 16:
      return {1, 15, 3, RowLook::FirstColumn::textOnly};
    case 24:
      return {1, 10, 1, RowLook::FirstColumn::textOnly};
    case 42:
      return {1, 10, 1, RowLook::FirstColumn::nothing};
    default:
      return {0, 0, 0};
  }
}

}  // namespace

void P_f1auf_zeigeliste(const short& rowHeight, const short& rows, const short& windowFlag,
                        const short& columnCount, const short& /*buttonCount*/,
                        const B_Array<buttonauftr>& buttons, const B_Array<B_String>& buttonTexts,
                        const B_Array<listeauftr>& columns, const B_Array<B_String>& titles) {
  const ErrorLine line{405000070};
  const bool hasWindow = windowFlag != 0;
  const listeauftr& first = columns(1);
  const int bottom = first.topOfRow(rows + 1, rowHeight);
  const Rect window{first.x1 - 3, first.y1 - headHeightOf(columns), columns(columnCount).x2,
                    bottom + 15};

  if (hasWindow) openWindow(window, first);
  drawRule(window, window.y1 + 13);
  if (columns.lBound() == 0) {
    P_f1auf_zeigelistespezial(columns(0).listenart, static_cast<short>(window.x1),
                              static_cast<short>(window.y1), static_cast<short>(window.x2));
  }
  for (int row = 1; row <= rows; ++row) drawRule(window, first.topOfRow(row, rowHeight));
  for (int column = 1; column < columnCount; ++column) {
    const int x = columns(column).x2;
    P_graf_line({x, first.y1 - 11}, {x, bottom - 1}, colour(Colour::rule));
  }
  if (hasWindow) {
    drawRule(window, bottom);
    drawButtons(buttons, buttonTexts);
  }

  if (const B_String& title = titles(0); !title.empty()) {
    const int centred = (first.x1 + window.x2 - kCharacterWidth * title.len()) / 2;
    P_graf_text_titel({centred + (hasWindow ? 12 : 0), window.y1 + 2}, title,
                      colour(Colour::titleText));
  }
  for (int column = 1; column <= columnCount; ++column) {
    if (titles(column).empty()) continue;
    P_graf_text_grafisch({columns(column).x1, columns(column).y1 - 10}, titles(column),
                         colour(Colour::headingText), kTransparent);
  }
}

void P_f1auf_zeigelistespezial(const short& listKind, const short& x1, const short& y1,
                               const short& x2) {
  const ErrorLine line{405000110};
  if (listKind != kListWithLegend) return;

  constexpr struct {
    const char16_t* sign;
    int line;
    Point offset;
  } kLegend[] = {{u"? = ", 8, {3, 15}},
                 {u"! = ", 9, {260, 15}},
                 {u"> = ", 12, {516, 15}},
                 {u"# = ", 10, {3, 27}},
                 {u"/ = ", 11, {260, 27}}};
  const FormText text = loadFormText(28);
  for (const auto& entry : kLegend) {
    P_graf_text_grafisch({x1 + entry.offset.x, y1 + entry.offset.y},
                         entry.sign + textBeforeMark(text.line(entry.line)).rTrim(),
                         colour(Colour::text), kTransparent);
  }
  drawRule({x1, y1, x2, y1}, y1 + 37);
}

void P_f1auf_zeigeseite(const short& rowHeight, const short& columnCount, const short& rowCount,
                        const B_Array<B_String>& page, const B_Array<listeauftr>& columns) {
  const ErrorLine line{405000080};
  B_Array<B_String> cells(1, columnCount);
  for (int row = 1; row <= rowCount; ++row) {
    for (int column = 1; column <= columnCount; ++column) cells(column) = page(column - 1, row);
    P_f1auf_schreibezeile(rowHeight, columnCount, static_cast<short>(row), columns, cells);
  }
}

void P_f1auf_schreibezeile(const short& rowHeight, const short& columnCount, const short& row,
                           const B_Array<listeauftr>& columns, const B_Array<B_String>& cells) {
  const ErrorLine line{405000040};
  const int textTop = rowHeight == 16 ? 3 : 1;
  for (int index = 1; index <= columnCount; ++index) {
    const listeauftr& column = columns(index);
    P_graf_text_grafisch({column.x1, column.topOfRow(row, rowHeight) + textTop}, cells(index),
                         colour(Colour::text), colour(Colour::background));
  }
}

void P_f1auf_zeileaktivpassiv(const short& rowHeight, const short& columnCount, const short& row,
                              const B_Array<listeauftr>& columns, const B_Array<B_String>& page,
                              const short& textColour, const short& background) {
  const ErrorLine line{405000090};
  const RowLook look = lookFor(rowHeight);
  for (int index = 1; index <= columnCount; ++index) {
    const listeauftr& column = columns(index);
    const B_String& text = page(index - 1, row);
    const int top = column.topOfRow(row, rowHeight);
    const auto extent = index == 1 ? look.firstColumn : RowLook::FirstColumn::whole;
    if (extent != RowLook::FirstColumn::nothing) {
      const int right = extent == RowLook::FirstColumn::textOnly
                            ? column.x1 + kCharacterWidth * text.len()
                            : column.x2 - 1;
      P_graf_malerechteck(
          {column.x1 - (index == 1 ? 2 : 3), top + look.bandTop, right, top + look.bandBottom},
          background);
    }
    P_graf_text_grafisch({column.x1, top + look.textTop}, text, textColour, background);
  }
}

void P_f1auf_blaettertastenschalten(const short& noNextPage, const short& noPreviousPage,
                                    B_Array<buttonauftr>& buttons,
                                    const B_Array<B_String>& buttonTexts) {
  const ErrorLine line{405000000};
  switchButton(buttons(kFramePageDown), buttonTexts(kFramePageDown), noNextPage == 0);
  switchButton(buttons(kFramePageUp), buttonTexts(kFramePageUp), noPreviousPage == 0);
}

void P_f1auf_keinedaten(const short& /*unused*/) {
  const ErrorLine line{405000030};
  using Notice = TextLines<2, 40>;
  static_assert(sizeof(Notice) == 188);
  const auto notice = loadText<Notice>(u"F1LISTE.C501 ");
  const B_String first = notice.line(1).str().rTrim();
  const B_String second = notice.line(2).str().rTrim();
  if (second.empty()) {
    showAlert({first});
  } else {
    showAlert({first, second});
  }
}

void P_f1auf_sprintk(const short& x, const short& y, const B_String& text, const short& /*unused1*/,
                     const short& /*unused2*/, const short& /*unused3*/, const short& size) {
  const ErrorLine line{405000050};
  [[maybe_unused]] static const std::int32_t kSmallFont = F_font4x7();
  activeLayer().Gr_TextOut({x, y}, text, kTextColourCode, kWindowColourCode, size);
}

}  // namespace z6hi
