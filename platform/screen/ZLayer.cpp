/*
 * Draws on one canvas and keeps a stack of dialogs over it, each with the patches of screen it
 * covers. Opening a dialog saves the area before anything is drawn there, and removal puts the
 * patches back and drops the dialog's controls. Input comes from the terminal through `Inkey`,
 * which returns keys and leaves a click in `click_` for `MouseButtonPos`.
 */
#include "platform/screen/ZLayer.h"

#include <algorithm>
#include <utility>

#include "platform/context/Z_Global.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/keys.h"
#include "platform/screen/ornaments.h"

using platform::Canvas;
using platform::Event;

namespace {

constexpr WindowHandle kMainWindow = 1;
// Handles are never used twice, not even by another layer, so a kept one cannot go astray.
WindowHandle lastHandle = kMainWindow;

}  // namespace

struct ZLayer::Dialog {
  // The patches stand in the order they were saved, and the first is the area the dialog was
  // opened with.
  WindowHandle handle;
  std::vector<Canvas::Patch> covered;
};

ZLayer::ZLayer(platform::Terminal& terminal)
    : terminal_(terminal), canvas_(std::make_unique<Canvas>()) {}

// Defined here because `Dialog` and `Canvas` are incomplete types in the header.
ZLayer::~ZLayer() = default;

void ZLayer::Gr_TextOut(Point at, const B_String& text, short colour, short background,
                        short size) {
  canvas_->text(at, text, colour, background, size);
}

void ZLayer::Gr_Line(Point from, Point to, short colour, Stroke stroke, short pattern) {
  const Rect box{from.x, from.y, to.x, to.y};
  if (stroke == Stroke::line) canvas_->line(from, to, colour, pattern);
  if (stroke == Stroke::box) canvas_->outline(box, colour);
  if (stroke == Stroke::filledBox) canvas_->fill(box, colour);
}

void ZLayer::Gr_Circle(const Arc& arc, short colour) { canvas_->arc(arc, colour); }

void ZLayer::SetDialogTitelZeile(const B_String& title) {
  if (dialogs_.empty()) return;
  Rect frame = dialogs_.back().covered.front().area;
  // The saved area includes the shadow on the right, which the title bar must not cover. The lower
  // edge can stay, as the bar is placed from the top.
  frame.x2 -= platform::kWindowShadow;
  platform::drawTitleBar(*canvas_, frame, title);
}

void ZLayer::Sprint(Point at, const B_String& text, short colour) {
  constexpr short kSize = 10;
  canvas_->text(at, text, colour, kTransparent, kSize);
}

void ZLayer::RemoveDialog() {
  if (dialogs_.empty()) return;
  const std::vector<Canvas::Patch>& covered = dialogs_.back().covered;
  // A later patch may hold what the dialog itself drew in an earlier one, so the newest goes back
  // first and the oldest has the last word.
  std::for_each(covered.rbegin(), covered.rend(), [&](auto& patch) { canvas_->restore(patch); });
  // This must precede `pop_back`, because `GetAktWindowNNA` reads the handle from the top of the
  // stack.
  std::erase_if(controls_, [&](auto& entry) { return entry.first.first == GetAktWindowNNA(); });
  dialogs_.pop_back();
}

WindowHandle ZLayer::GetAktWindowNNA() const {
  return dialogs_.empty() ? kMainWindow : dialogs_.back().handle;
}

WindowHandle ZLayer::GetMainWindowNNA() { return kMainWindow; }

B_String ZLayer::Inkey() {
  click_.reset();
  const std::optional<Event> event = terminal_.poll(*canvas_);
  if (!event) return {};
  if (event->kind == Event::Kind::key) return event->key;
  // A double click that does not become Enter is kept like a single one and reads as button 1.
  const bool chooses = event->kind == Event::Kind::doubleClick && doubleClickEnabled_ &&
                       doubleClickArea_.encloses(event->at);
  if (chooses && Z_Global::GetActive()->GetMouseAktivI() != 0) return keys::kEnter;
  click_ = event;
  return {};
}

void ZLayer::MouseButtonPos(short& button, short& x, short& y) const {
  const Point at = click_ ? click_->at : terminal_.pointer();
  x = static_cast<short>(at.x);
  y = static_cast<short>(at.y);
  button = 0;
  if (click_) button = click_->kind == Event::Kind::rightClick ? 2 : 1;
}

// The terminal reports a click only after its release.
void ZLayer::MouseButtonLos(short /*button*/, short& released) {
  click_.reset();
  released = 1;
}

int ZLayer::ForceKeyOutput(int forced) { return std::exchange(keyOutputForced_, forced); }

WindowHandle ZLayer::openDialog(const Rect& area) {
  // The dialog must be on the stack first, since `extendDialog` adds its patch to the top one.
  dialogs_.push_back({++lastHandle, {}});
  extendDialog(area);
  return lastHandle;
}

void ZLayer::extendDialog(const Rect& area) {
  if (!dialogs_.empty()) dialogs_.back().covered.push_back(canvas_->save(area));
}

// With dialogs 2, 3 and 4 open, removing 3 takes down 4 and then 3. A handle that is not on the
// stack ends the loop at once.
void ZLayer::removeDialog(WindowHandle dialog) {
  while (std::ranges::count(dialogs_, dialog, &Dialog::handle) > 0) RemoveDialog();
}

int ZLayer::dialogCount() const { return static_cast<int>(dialogs_.size()); }

ZLayer& activeLayer() { return *Z_Global::GetActive()->GetZLayer(); }
