/*
 * Shows message boxes and the status line, and sounds the beep. The message functions build a list
 * of text lines and pass it to showAlert, which wraps it, sizes and places the window, and does
 * not return until awaitEvent delivers something that closesAlert accepts. Before that it puts the
 * whole screen in place of the canvas's view port, and at the end it removes the dialog and sets
 * the former view port again. P_statuszeile draws straight on the active layer and waits for
 * nothing.
 */
#include "platform/widgets/notices.h"

#include <map>
#include <set>
#include <vector>

#include "platform/context/Z_Global.h"
#include "platform/runtime/code_page.h"
#include "platform/runtime/conversions.h"
#include "platform/screen/ZLayer.h"
#include "platform/screen/ornaments.h"
#include "platform/widgets/input.h"

namespace platform {
namespace {

constexpr int kMargin = 16;
constexpr int kButtonHeight = 16;
// In characters: the screen less both margins and the shadow, so a box made of wrapped lines still
// fits.
constexpr int kLongestLine = (kScreenWidth - 2 * kMargin - kWindowShadow) / kCharacterWidth;

std::vector<B_String> wrapped(const std::vector<B_String>& lines) {
  std::vector<B_String> result;
  for (const B_String& line : lines) {
    B_String rest = line.rTrim();
    // Runs at least once, so an empty line stays as an empty line. The break comes after a fixed
    // number of characters, even inside a word.
    do {
      result.push_back(rest.leftB(kLongestLine));
      rest = rest.midB(kLongestLine + 1);
    } while (!rest.empty());
  }
  return result;
}

bool closesAlert(const Event& event, const Rect& frame, const Rect& button) {
  static const std::set<B_String> kClosingKeys = {u"ENTER", u"F10", u"ESC", u"AF4", u"AF10"};
  if (event.kind == Event::Kind::key) return kClosingKeys.contains(nameOfKey(event.key));
  return event.kind == Event::Kind::rightClick || button.contains(event.at) ||
         closeBoxOf(frame).contains(event.at);
}

void showAlert(const B_String& title, Point cell, const std::vector<B_String>& text,
               const B_String& label) {
  const std::vector<B_String> lines = wrapped(text);
  // The button is its label and 6 characters wide, as `reach` has it, so 8 leaves one more
  // character on each side besides the margins.
  int columns = std::max(title.trim().len() + 2, label.len() + 8);
  for (const B_String& line : lines) columns = std::max(columns, line.len());
  const int width = columns * kCharacterWidth + 2 * kMargin;
  const int height =
      kTitleBarHeight + static_cast<int>(lines.size()) * kCellHeight + kButtonHeight + 2 * kMargin;
  const Point wanted = cellCorner(cell.x, cell.y);
  // Each axis is centred on its own when its cell coordinate is 0 or less, as with the {} passed
  // by P_checkfehler.
  const Rect frame = placeOnScreen({cell.x > 0 ? wanted.x : (kScreenWidth - width) / 2,
                                    cell.y > 0 ? wanted.y : (kScreenHeight - height) / 2},
                                   width, height);

  ZLayer& layer = activeLayer();
  Canvas& canvas = layer.canvas();
  const Rect viewPort = canvas.viewPort();
  canvas.setViewPort(kWholeScreen);
  const WindowHandle dialog = layer.openDialog(coveredBy(frame));
  drawWindow(canvas, frame, title.isBlank() ? u"Hinweis" : title);
  Point at{frame.x1 + kMargin, frame.y1 + kTitleBarHeight + kMargin * 3 / 4};
  for (const B_String& line : lines) {
    canvas.text(at, line, kInk, kTransparent, kCellHeight);
    at.y += kCellHeight;
  }
  const int middle = (frame.x1 + frame.x2) / 2;
  const int reach = (label.len() + 6) * kCharacterWidth / 2;
  const int bottom = frame.y2 - kMargin / 2;
  const Rect button{middle - reach, bottom - kButtonHeight + 1, middle + reach, bottom};
  drawButton(canvas, button, label);

  while (!closesAlert(awaitEvent(), frame, button)) {
  }
  layer.removeDialog(dialog);
  canvas.setViewPort(viewPort);
}

std::string_view meaningOf(RuntimeError error) {
  // From 101 on an error is a status of the record manager plus 100.
  static const std::map<RuntimeError, std::string_view> kMeanings = {
      {kIllegalCall, "Unzulässiger Funktionsaufruf"},
      {kOutOfMemory, "Zu wenig Speicher"},
      {kIndexOutOfRange, "Index außerhalb des Bereichs"},
      {kBadFileNumber, "Ungültige Dateinummer"},
      {kFileNotFound, "Datei nicht gefunden"},
      {kFileAlreadyOpen, "Datei bereits geöffnet"},
      {kDeviceError, "Ein-/Ausgabefehler"},
      {kBadRecordLength, "Falsche Satzlänge"},
      {kDiskFull, "Datenträger voll"},
      {kBadRecordNumber, "Ungültige Satznummer"},
      {kPermissionDenied, "Zugriff verweigert"},
      {kFileAccessError, "Fehler beim Dateizugriff"},
      {kPathNotFound, "Pfad nicht gefunden"},
      {102, "Ein-/Ausgabefehler"},
      {104, "Eintrag nicht gefunden"},
      {112, "Datei nicht gefunden"},
      {122, "Datensatz zu lang"},
      {130, "Datei beschädigt oder von anderer Art"},
      {184, "Datensatz gesperrt"},
      {185, "Datei gesperrt"},
      {188, "Datei anderweitig geöffnet"}};
  // An unlisted number gives an empty text, and the message then shows just the number.
  const auto known = kMeanings.find(error);
  return known == kMeanings.end() ? "" : known->second;
}

}  // namespace
}  // namespace platform

using namespace platform;

// The second button text and the mode have no effect: the box has one button and returns no
// choice.
void P_alertbox(const B_String& title, short x, short y, short lineCount,
                const B_Array<B_String>& lines, const B_String& buttonText,
                const B_String& /*secondButtonText*/, short /*mode*/) {
  std::vector<B_String> text;
  // The array counts from 1; a lineCount of 0 gives a box with title and button alone.
  for (int line = 1; line <= lineCount; ++line) text.push_back(lines(line));
  showAlert(title, {x, y}, text, buttonText.isBlank() ? u"OK" : buttonText.trim());
}

void P_checkfehler(const B_String& text, std::int32_t error, float label) {
  std::vector<B_String> lines;
  if (!text.isBlank()) lines.push_back(text);
  // B_Str puts a blank before a number that is not negative, so the literals here end without one.
  lines.push_back(u"Fehler" + B_Str(error) + u"  " + fromUtf8(meaningOf(error)));
  lines.push_back(u"Prozedur" + B_Str(Z_Global::GetActive()->GetErrorLine()) + u", Marke" +
                  B_Str(label));
  // The place is named just when `error` equals B_err(); for another number it would point to the
  // wrong line.
  if (const RaiseSite& site = B_raiseSite(); error == B_err() && !site.source.empty()) {
    lines.push_back(u"Quelle " + fromUtf8(site.source) + u", Zeile" + B_Str(site.line));
  }
  showAlert(u"Laufzeitfehler", {}, lines, u"OK");
}

void P_listekeinedaten() { showAlert({}, {}, {u"Keine Daten vorhanden."}, u"OK"); }

void P_statuszeile(const B_String& text, const B_String& hint) {
  constexpr Rect kLine{0, kScreenHeight - kTitleBarHeight, kScreenWidth - 1, kScreenHeight - 1};
  constexpr Rect kRightPart{kScreenWidth / 3, kLine.y1, kLine.x2, kLine.y2};
  // "Info#Seite 2" gives split 5, "Info" for the left and "Seite 2" for the right end. Without a
  // "#" all of it goes left.
  const int split = text.inStrB(u"#");
  const B_String left = (split > 0 ? text.leftB(split - 1) : text).rTrim();
  const B_String right = split > 0 ? text.midB(split + 1).rTrim() : B_String();

  Canvas& canvas = activeLayer().canvas();
  // A text that begins with "#" replaces the right part alone: the left third is not wiped, so
  // what stood there stays.
  canvas.fill(split == 1 ? kRightPart : kLine, kButtonFace);
  canvas.text({kCharacterWidth, kLine.y1 + 1}, hint.empty() ? left : left + u" " + hint, kInk,
              kTransparent, kCellHeight);
  canvas.text({kScreenWidth - (right.len() + 1) * kCharacterWidth, kLine.y1 + 1}, right, kInk,
              kTransparent, kCellHeight);
}

void P_modfehl0_pieps() { activeLayer().terminal().beep(); }
