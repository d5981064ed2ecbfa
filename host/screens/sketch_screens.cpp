/*
 * Puts two screens together from the library's drawing blocks: a plate of window shapes and a
 * chooser for profile sketches. chooseSketch fetches a list of names and passes it to a
 * SketchChooser, whose constructor sets up the dialog and whose run loop draws a page, waits for a
 * key or click and moves the selection. The page shown is derived from the selected entry alone.
 * Both screens remove their dialog by a destructor, so it also goes when an error is thrown.
 */
#include "host/screens/sketch_screens.h"

#include "Z6Hi/common/guards.h"
#include "Z6Hi/selection/HIFORM01.h"
#include "Z6Hi/selection/LoadedSketch.h"
#include "Z6Hi/selection/sketch_list.h"
#include "platform/runtime/conversions.h"
#include "platform/screen/ZLayer.h"
#include "platform/screen/drawing.h"
#include "platform/screen/keys.h"

namespace host {
namespace {

using namespace z6hi;

constexpr short kProfileSketches = 1;

// A sketch help as a host builds it from the library's blocks. `names` must not be empty.
class SketchChooser {
 public:
  explicit SketchChooser(std::vector<B_String> names) : names_(std::move(names)) {
    // Two cells for each row, numbered from 1: row 0 has cells 1 and 2, row 9 has 19 and 20.
    B_Array<listtexthiskizz> cells(1, 2 * kRows);
    for (int row = 0; row < kRows; ++row) {
      cells(2 * row + 1).rect = ShortRect::of({kLeft, topOf(row), kMiddle - 8, topOf(row) + 14});
      cells(2 * row + 2).rect = ShortRect::of({kMiddle, topOf(row), kRight - 1, topOf(row) + 14});
    }
    // The buttons sit just below the last row: topOf(10) is 280, so they start at 281. Their
    // rectangles must be set before the list is drawn, and nextKey tests clicks against the same
    // ones.
    const int top = topOf(kRows) + 1;
    buttons_(kPageBackButton).rect = ShortRect::of({kRight - 50, top, kRight - 26, top + 11});
    buttons_(kPageOnButton).rect = ShortRect::of({kRight - 24, top, kRight, top + 11});
    buttons_(kEnterButton).rect = ShortRect::of({kLeft + 3, top, kLeft + 59, top + 11});
    P_hiskizze_listezeichnen(
        0, kRows, 2, kEnterButton, buttons_, B_Array<short>::from(1, {11, 30}), cells, {},
        B_Array<B_String>::from(0, {u"Profilskizzen", u"Name", u"Profil", u"Abb"}));
  }
  // A copy would remove the same dialog a second time.
  SketchChooser(const SketchChooser&) = delete;
  SketchChooser& operator=(const SketchChooser&) = delete;
  ~SketchChooser() { activeLayer().RemoveDialog(); }

  // The chosen name, or "" after a cancel.
  B_String run() {
    // Each pass redraws the whole page. A key without a branch, or the empty one after a click on
    // a row, just leads to the next pass.
    for (;;) {
      drawPage();
      const B_String key = nextKey();
      if (key == keys::kEnter) return names_[entry_];
      if (key == keys::kEsc || key == keys::kAltF4 || key == u"M2") return {};
      if (key == keys::kUp) moveTo(entry_ - 1);
      if (key == keys::kDown) moveTo(entry_ + 1);
      if (key == keys::kPageUp) moveTo(entry_ - kRows);
      if (key == keys::kPageDown) moveTo(entry_ + kRows);
    }
  }

 private:
  static constexpr short kRows = 10;
  static constexpr int kLeft = 140;
  static constexpr int kMiddle = kLeft + 96;
  static constexpr int kRight = kMiddle + 240;
  static constexpr int kPicture = kMiddle + 204;

  static int topOf(int row) { return 130 + row * 15; }
  int count() const { return static_cast<int>(names_.size()); }
  // With 10 rows, entry 23 gives 23 - 3 = 20, the first entry of the third page.
  int firstOnPage() const { return entry_ - entry_ % kRows; }
  // Keeps entry_ a valid index: paging down from entry 8 of 12 asks for 18 and gets 11. Without
  // names the upper bound would be -1, which std::clamp does not permit.
  void moveTo(int entry) { entry_ = std::clamp(entry, 0, count() - 1); }

  void drawPage() const {
    for (int row = 0; row < kRows; ++row) drawRow(firstOnPage() + row, topOf(row));
    // An arrow without a page behind it is overwritten with a blank, as the previous pass may have
    // drawn it.
    const auto label = [&](int number, bool enabled, const B_String& arrow) {
      const ShortRect& place = buttons_(number).rect;
      P_hiskizz_gebeknoepfeaus(place.x1, place.y1, enabled ? arrow : u" ", kTrue);
    };
    label(kPageBackButton, firstOnPage() > 0, B_Chr(kUpArrowCode));
    label(kPageOnButton, firstOnPage() + kRows < count(), B_Chr(kDownArrowCode));
  }

  // entry may lie past the end on the last page. The row is painted first, which wipes out what an
  // earlier page left there, and names_ is read only after the check.
  void drawRow(int entry, int top) const {
    const bool chosen = entry == entry_;
    const short paper = colour(chosen ? Colour::highlight : Colour::background);
    const short ink = colour(chosen ? Colour::highlightText : Colour::text);
    // The last row ends one pixel sooner: its top is 265, and the limit 265 + 12 = 277 beats 278.
    const int bottom = std::min(top + 13, topOf(kRows - 1) + 12);
    P_graf_malerechteck({kLeft + 3, top, kMiddle - 5, bottom}, paper);
    P_graf_malerechteck({kMiddle - 3, top, kPicture - 1, bottom}, paper);
    P_graf_malerechteck({kPicture + 1, top, kRight - 3, bottom}, colour(Colour::background));
    if (entry >= count()) return;

    const auto write = [&](int x, const B_String& text) {
      P_gebetextaus(static_cast<short>(x), static_cast<short>(top + 2), 1, text, 0, ink, 0, 10);
    };
    write(kLeft + 5, names_[entry]);
    // If the sketch is not found, the row shows its name alone.
    if (LoadedSketch sketch(u"TZP", names_[entry]); sketch.found()) {
      write(kMiddle + 1, sketch.data().description);
      sketch.draw(kPicture + 8, top + 1);
    }
  }

  // A click on a button stands for its key, and one on a row moves there.
  B_String nextKey() {
    B_String key;
    short x = 0;
    short y = 0;
    P_hiskizze_editkurz(key, x, y);
    if (key != u"M1") return key;
    const auto hits = [&](const Rect& area) { return area.contains({x, y}); };
    if (hits(buttons_(kPageBackButton).rect)) return keys::kPageUp;
    if (hits(buttons_(kPageOnButton).rect)) return keys::kPageDown;
    if (hits(buttons_(kEnterButton).rect)) return keys::kEnter;
    // A small area above the list's left corner, x 135 to 155 and y 98 to 114, counts as Esc.
    if (hits({kLeft - 5, topOf(0) - 32, kLeft + 15, topOf(0) - 16})) return keys::kEsc;
    // Rows follow each other without a gap: row 0 takes y 130 to 144, row 1 starts at 145. A click
    // on an empty row selects the last entry, because moveTo limits it.
    for (int row = 0; row < kRows; ++row) {
      if (hits({kLeft, topOf(row), kRight, topOf(row + 1) - 1})) moveTo(firstOnPage() + row);
    }
    return {};
  }

  std::vector<B_String> names_;
  B_Array<button> buttons_{1, kEnterButton};
  // Index into the whole list, not into the page.
  int entry_ = 0;
};

}  // namespace

Results showStoredShapes() {
  constexpr const char16_t* kNames[] = {u"DREHKIPP", u"STULP",  u"OBERLICHT", u"RUNDBOGEN",
                                        u"STICH",    u"SPITZ",  u"HALBRUND",  u"OVAL",
                                        u"GIEBEL",   u"ATELIER"};
  constexpr int kPerRow = 5;
  activeLayer().AddDialog({90, 130, 549, 305}, u"Fensterformen");
  const AtExit removeDialog([] { activeLayer().RemoveDialog(); });
  activeLayer().CreateGrafikFenster({96, 151, 543, 299}, ZLayer::GetGrafikID(), kWindowColourCode);

  short error = 0;
  for (int place = 0; const B_String name : kNames) {
    const int middle = 144 + place % kPerRow * 88;
    const int top = 162 + place / kPerRow * 70;
    P_hiform01_formbild(static_cast<short>(middle - 25), static_cast<short>(top), name, error);
    P_graf_text_grafisch({middle - name.len() * kCharacterWidth / 2, top + 44}, name,
                         colour(Colour::text), kTransparent);
    ++place;
  }
  B_String key;
  short x = 0;
  short y = 0;
  P_hiskizze_editkurz(key, x, y);
  return {{"error", error}};
}

Results chooseSketch() {
  B_String list;
  B_String second;
  const short status = F_skz_listeskizze(0, 0, kProfileSketches, list, second);
  // An empty list never reaches the chooser, which needs at least one name. The temporary chooser
  // is destroyed at the end of this statement, so its dialog is gone before the results are
  // returned.
  const B_String name =
      list.empty() ? B_String() : SketchChooser(StringToTokenList(list, u'|')).run();
  return {{"name", name}, {"status", status}};
}

}  // namespace host
