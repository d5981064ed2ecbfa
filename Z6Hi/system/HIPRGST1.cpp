#include "Z6Hi/system/HIPRGST1.h"

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/screen_texts.h"
#include "platform/screen/ZLayer.h"

namespace z6hi {
namespace {

struct frmdw0hiprgst1 {
  TextHead head;
  B_FixString<30> title;
  B_FixString<18> label;
};
static_assert(sizeof(frmdw0hiprgst1) == 124);

// In text cells; the places count from the popup's own.
constexpr int kWidth = 40;
constexpr int kHeight = 4;
constexpr int kFrameLines = 4;
constexpr int kLabelColumn = 2;
constexpr int kFieldColumn = 22;
constexpr int kFieldLine = 5;
constexpr short kFieldLength = 12;

constexpr int kFirstAllowedCode = 32;
constexpr int kLastAllowedCode = 253;

Rect windowAt(int line, int column) {
  const int left = column * kCharacterWidth - 4;
  const int top = line * kCellHeight - 5;
  return {left, top, left + kWidth * kCharacterWidth - 5,
          top + (kHeight + kFrameLines) * kCellHeight + 7};
}

// Each dialog level has eight entries of its own in the colour table.
void printInLevelColours(Point cell, const B_String& text, short size) {
  constexpr int kInk = 28;
  constexpr int kPaper = 23;
  const int shift = 8 * numberArea(NumberArea::dialogLevel);
  const B_Array<short>& colours = context().GetFarbeI();
  activeLayer().Gr_TextOut({(cell.x - 1) * kCharacterWidth, (cell.y - 1) * kCellHeight}, text,
                           colours(kInk + shift), colours(kPaper + shift), size);
}

InputField showPopup(short line, short column, B_Array<bebzeile1>& editLines) {
  const B_Array<short> table(0, 1, 0, 1);
  B_Array<short> lines = table;
  B_Array<short> columns = table;
  B_Array<short> lengths = table;
  B_Array<short> options = table;
  B_Array<B_String> texts(0, 1, 0, 1);
  B_Array<B_String> allowed(0, 1);
  short setting = 0;
  B_String optionText;
  P_hiprgst1_maskepar(line, column, allowed, setting, setting, setting, setting, lines, columns,
                      options, options, lengths, texts, optionText, optionText);
  P_hiprgst1_maske(editLines, line, column, columns, lines, lengths, kCellHeight);
  return {.cell = {columns(1, 1), lines(1, 1)}, .text = texts(1, 1), .allowed = allowed(1)};
}

}  // namespace

void P_hiprgst1_auswahl(B_String& searchText, const short& line, const short& column,
                        B_String& key) {
  const ErrorLine errorLine{403104010};
  B_set_errorline(55020);
  try {
    B_Array<bebzeile1> editLines(1, 1);
    InputField field = showPopup(line, column, editLines);
    do {
      key = P_grcursor0(field, editLines);
      if (key == u"RETURN" || key == u"F1" || key == u"F10") {
        searchText = field.text;
        key = u"WEITER";
      }
    } while (key != u"WEITER" && key != u"ESC" && key != u"AF4" && key != u"AF10");
  } catch (RuntimeError) {
    reportError();
    key = u"ESC";
    searchText = {};
  }
}

void P_hiprgst1_maske(B_Array<bebzeile1>& editLines, const short& line, const short& column,
                      const B_Array<short>& fieldColumns, const B_Array<short>& fieldLines,
                      const B_Array<short>& fieldLengths, const short& textHeight) {
  const ErrorLine errorLine{403104020};
  const auto text = loadText<frmdw0hiprgst1>(u"HIPRGST1.bas0");
  const Rect window = windowAt(line, column);
  editLines(1).name = u"1#";
  P_dialogfenster(window, text.title.str().trim());
  printInLevelColours({column + kLabelColumn, fieldLines(1, 1)}, text.label, textHeight);
  printInLevelColours({fieldColumns(1, 1) - 1, fieldLines(1, 1)},
                      u"[" + B_Space(fieldLengths(1, 1)) + u"]", textHeight);

  editLines(1).x = static_cast<short>(column * kCharacterWidth + 4);
  editLines(1).y = static_cast<short>((line + kHeight) * kCellHeight);
  P_modbebz1_bebzeilewerte2(editLines, window);
  ZS_bebzeileanzeigen(editLines);
  ZS_bebtextezeigen(editLines);
}

void P_hiprgst1_maskepar(const short& line, const short& column, B_Array<B_String>& allowed,
                         short& setting1, short& setting2, short& setting3, short& setting4,
                         B_Array<short>& fieldLines, B_Array<short>& fieldColumns,
                         B_Array<short>& fieldOptions1, B_Array<short>& fieldOptions2,
                         B_Array<short>& fieldLengths, B_Array<B_String>& fieldTexts,
                         B_String& optionText1, B_String& optionText2) {
  const ErrorLine errorLine{403104030};
  allowed(1) = {};
  for (int code = kFirstAllowedCode; code <= kLastAllowedCode; ++code) allowed(1) += B_Chr(code);
  optionText1 = {};
  optionText2 = u"1";
  setting1 = setting2 = setting3 = setting4 = 1;
  fieldLines(1, 1) = static_cast<short>(line + kFieldLine);
  fieldColumns(1, 1) = static_cast<short>(column + kFieldColumn);
  fieldOptions1(1, 1) = 1;
  fieldOptions2(1, 1) = 0;
  fieldLengths(1, 1) = kFieldLength;
  fieldTexts(1, 1) = B_Space(kFieldLength);
}

}  // namespace z6hi
