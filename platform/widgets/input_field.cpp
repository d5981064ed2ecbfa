/*
 * Runs a popup with one text field and a line of two buttons. P_modbebz1_bebzeilewerte2 must place
 * the buttons before the ZS_ functions draw them or P_grcursor0 compares clicks with them.
 * P_grcursor0 then loops: draw the field, wait for an event, let edit change text and caret, and
 * return a key name once edit refuses a key or a button is hit. Text and caret live in the
 * caller's InputField, so both are kept between calls.
 */
#include "platform/widgets/input_field.h"

#include <algorithm>
#include <map>

#include "platform/screen/ZLayer.h"
#include "platform/screen/keys.h"
#include "platform/screen/ornaments.h"
#include "platform/widgets/input.h"
#include "platform/widgets/notices.h"

namespace platform {
namespace {

constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 16;
constexpr int kButtonGap = 8;

Canvas& canvas() { return activeLayer().canvas(); }

Rect frameIn(const Rect& area) {
  return {area.x1, area.y1, area.x2 - kWindowShadow, area.y2 - kWindowShadow};
}

void drawField(const InputField& field) {
  const Point corner = cellCorner(field.cell.x, field.cell.y);
  canvas().text(corner, field.text, kInk, kPaper, kCellHeight);
  const int width = field.text.len() * kCharacterWidth;
  // A caret behind the last character would fall outside the field, so it is drawn on the field's
  // last pixel column.
  const int x = corner.x + std::min(field.caret * kCharacterWidth, width - 1);
  canvas().line({x, corner.y + 1}, {x, corner.y + kCellHeight - 2}, kHighlight);
}

// midB counts from 1, so caret + 2 skips one character: with "ABCD" and caret 2 this joins "AB"
// and "D", and lSet pads the result to "ABD ".
void removeAtCaret(InputField& field) {
  field.text.lSet(field.text.leftB(field.caret) + field.text.midB(field.caret + 2));
}

// Nothing is pushed out of a full field.
void type(InputField& field, const B_String& character) {
  // The last character must be blank because the insertion pushes it out: "AB  " with X at caret 1
  // becomes "AXB  ", cut by lSet to "AXB ".
  const bool fits = field.caret < field.text.len() && field.text.rightB(1).isBlank();
  if (!fits || !field.allowed.contains(character)) {
    P_modfehl0_pieps();
    return;
  }
  field.text.lSet(field.text.leftB(field.caret) + character + field.text.midB(field.caret + 1));
  ++field.caret;
}

// Returns false for a key that is not the field's own.
bool edit(InputField& field, const B_String& key) {
  if (key == keys::kLeft) {
    field.caret = std::max(field.caret - 1, 0);
  } else if (key == keys::kRight) {
    field.caret = std::min(field.caret + 1, field.text.len());
  } else if (key == keys::kHome) {
    field.caret = 0;
  } else if (key == keys::kEnd) {
    field.caret = field.text.rTrim().len();
  } else if (key == keys::kDelete) {
    removeAtCaret(field);
  } else if (key == keys::kBackspace) {
    // Still the field's own key at the start, so it does not end the input.
    if (field.caret == 0) return true;
    --field.caret;
    removeAtCaret(field);
  } else if (key.len() == 1 && key.asc() >= ' ') {
    type(field, key);
  } else {
    return false;
  }
  return true;
}

// These names take precedence over nameOfKey, so Enter is RETURN here and not ENTER.
B_String nameInField(const B_String& key) {
  static const std::map<B_String, B_String> kNames = {
      {keys::kEnter, u"RETURN"},   {keys::function(1), u"F1"}, {keys::kTab, u"WORTW"},
      {keys::kShiftTab, u"WORTZ"}, {keys::kUp, u"WORTO"},      {keys::kDown, u"WORTU"}};
  const auto named = kNames.find(key);
  return named == kNames.end() ? nameOfKey(key) : named->second;
}

}  // namespace
}  // namespace platform

using namespace platform;

void P_dialogfenster(const Rect& area, const B_String& title) {
  drawWindow(canvas(), frameIn(area), title);
}

void P_modbebz1_bebzeilewerte2(B_Array<bebzeile1>& editLines, const Rect& window) {
  bebzeile1& line = editLines(1);
  const Rect frame = frameIn(window);
  const int top = std::max<int>(line.y, frame.y2 - kButtonGap - kButtonHeight);
  const auto faceAt = [&](int left) {
    return ShortRect::of({left, top, left + kButtonWidth - 1, top + kButtonHeight - 1});
  };
  // With x = 100 the first face covers 104 to 183 and the second 191 to 270.
  line.confirm = faceAt(line.x + kButtonGap / 2);
  line.cancel = faceAt(line.confirm.x2 + kButtonGap);
  line.closeBox = ShortRect::of(closeBoxOf(frame));
}

void ZS_bebzeileanzeigen(const B_Array<bebzeile1>& editLines) {
  drawButtonFace(canvas(), editLines(1).confirm, kPaper);
  drawButtonFace(canvas(), editLines(1).cancel, kPaper);
}

void ZS_bebtextezeigen(const B_Array<bebzeile1>& editLines) {
  drawButton(canvas(), editLines(1).confirm, u"Weiter");
  drawButton(canvas(), editLines(1).cancel, u"Abbruch");
}

B_String P_grcursor0(InputField& field, const B_Array<bebzeile1>& editLines) {
  const bebzeile1& line = editLines(1);
  // The caller may hand over any caret; leftB and midB in the editing functions rely on 0 to the
  // field's length.
  field.caret = std::clamp(field.caret, 0, field.text.len());
  for (;;) {
    drawField(field);
    const Event event = awaitEvent();
    if (event.kind == Event::Kind::rightClick) return u"ESC";
    if (event.kind == Event::Kind::key) {
      if (!edit(field, event.key)) return nameInField(event.key);
    } else if (Rect(line.confirm).contains(event.at)) {
      return u"RETURN";
    } else if (Rect(line.cancel).contains(event.at) || Rect(line.closeBox).contains(event.at)) {
      return u"ESC";
    }
  }
}
