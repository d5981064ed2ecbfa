/*
 * Passes the drawing procedures on to the canvas or the layer of the active context. The layer is
 * looked up at each call, so output follows a change of context. Graphics dialogs go on the same
 * stack as the layer's other dialogs, which means they have to be closed in reverse order of
 * opening.
 */
#include "platform/screen/drawing.h"

#include "platform/screen/Canvas.h"
#include "platform/screen/ZLayer.h"
#include "platform/screen/ornaments.h"

namespace {

constexpr int kShadowReach = 8;
constexpr int kListTextSize = 10;

platform::Canvas& canvas() { return activeLayer().canvas(); }

}  // namespace

void P_graf_erzeugegrafikdialog_line(short /*style*/, const Rect& area, short colour) {
  // The saved area reaches 8 pixels past the fill, so a shadow drawn there later also vanishes
  // with the dialog. Saving must come before the fill.
  activeLayer().openDialog({area.x1, area.y1, area.x2 + kShadowReach, area.y2 + kShadowReach});
  canvas().fill(area, colour);
}

// Takes down whichever dialog is on top, and does nothing when none is open.
void P_graf_loeschegrafikdialog_pcopy() { activeLayer().RemoveDialog(); }

void P_graf_rahmen(const Rect& area, short colour) { canvas().outline(area, colour); }

void P_graf_schatten(const Rect& area) { canvas().fill(area, platform::kShadow); }

void P_graf_malerechteck(const Rect& area, short colour) { canvas().fill(area, colour); }

void P_graf_line(Point from, Point to, short colour, short pattern) {
  canvas().line(from, to, colour, pattern);
}

void P_graf_circle(const Arc& arc, short colour) { canvas().arc(arc, colour); }

void B_LINE(Point from, Point to, short colour, Stroke stroke, short pattern) {
  activeLayer().Gr_Line(from, to, colour, stroke, pattern);
}

void B_CIRCLE(const Arc& arc, short colour) { activeLayer().Gr_Circle(arc, colour); }

void B_view(const Rect& area) { canvas().setViewPort(area); }

void P_graf_loeschetiteltext(const Rect& bar, short colour) {
  // The fill wipes the close mark as well, so the mark is drawn again after it.
  canvas().fill(bar, colour);
  platform::drawCloseMark(canvas(), {bar.x1 + 11, bar.y1 + 6});
}

void P_graf_text_titel(Point at, const B_String& text, short colour) {
  canvas().text(at, text, colour, kTransparent, kListTextSize);
}

void P_graf_text_grafisch(Point at, const B_String& text, short colour, short background) {
  canvas().text(at, text, colour, background, kListTextSize);
}

// The face keeps clear of the rule above it.
void P_graf_erzeugeknopf_line(const Rect& face, short colour) {
  platform::drawButtonFace(canvas(), {face.x1, face.y1 + 2, face.x2, face.y2}, colour);
}

void P_graf_text_button(Point corner, const B_String& text, short colour) {
  canvas().text({corner.x + 6, corner.y + 3}, text, colour, kTransparent, kListTextSize);
}

// The face and its text lie two pixels below the button's nominal corner, and so does the erase.
void P_graf_loeschebuttontext(const Rect& button, const Rect& offsets, short colour) {
  // For a button 100,50 to 180,66 the offsets 2, 1, -2, 0 clear 102,53 to 178,68, and 0, 0, 1, 2
  // clear 100,52 to 181,70.
  canvas().fill({button.x1 + offsets.x1, button.y1 + offsets.y1 + 2, button.x2 + offsets.x2,
                 button.y2 + offsets.y2 + 2},
                colour);
}

// Nothing is loaded and the handle is constant; the size passed with each text selects the font.
std::int32_t F_font4x7() { return 1; }
