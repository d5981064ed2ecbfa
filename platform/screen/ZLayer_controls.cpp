// The screen layer's dialog windows with their buttons and graphics windows.
#include "platform/screen/ZLayer.h"
#include "platform/screen/ornaments.h"

namespace {

constexpr ControlId kGraphicsWindow = 1;

// Packs y above x in 16 bits each and adds 2, so that no point yields `kNoControl` or
// `kGraphicsWindow`. The point 100,50 gives 50 * 65536 + 100 + 2 = 3276902.
ControlId idOfPoint(Point at) {
  const ControlId place =
      ControlId{static_cast<std::uint16_t>(at.y)} << 16 | static_cast<std::uint16_t>(at.x);
  return kGraphicsWindow + 1 + place;
}

}  // namespace

void ZLayer::AddDialog(const Rect& frame, const B_String& title) {
  // The area under the window and its shadow has to be saved before `drawWindow` paints over it.
  openDialog(platform::coveredBy(frame.ordered()));
  platform::drawWindow(*canvas_, frame.ordered(), title);
}

ControlId ZLayer::GetGrafikID() { return kGraphicsWindow; }

void ZLayer::CreateGrafikFenster(const Rect& area, ControlId id, short colour) {
  controls_[{GetAktWindowNNA(), id}] = {area};
  canvas_->fill(area, colour);
  // The rule runs one pixel outside the area, so drawing within the area leaves it intact.
  canvas_->outline({area.x1 - 1, area.y1 - 1, area.x2 + 1, area.y2 + 1}, platform::kRule);
}

ControlId ZLayer::GetButtonID(Point at) const {
  for (const auto& [key, control] : controls_) {
    const auto [window, id] = key;
    // Other windows' buttons are passed over even when they contain the point. The graphics window
    // is too, so a point in it gets its own identifier.
    if (window == GetAktWindowNNA() && id != kGraphicsWindow && control.area.contains(at))
      return id;
  }
  return idOfPoint(at);
}

void ZLayer::CreateButton(const Rect& face, ControlId id, bool joinsGroup) {
  // An identifier already used in this window is taken over, and its caption and enabled state
  // start afresh.
  controls_[{GetAktWindowNNA(), id}] = {.area = face, .joinsGroup = joinsGroup};
  platform::drawButton(*canvas_, face, {});
}

void ZLayer::SetButtonText(const B_String& text, ControlId id) {
  changeButton(id, [&](Control& button) { button.caption = text; });
}

void ZLayer::EnableButton(ControlId id, bool enabled) {
  changeButton(id, [&](Control& button) { button.enabled = enabled; });
}

void ZLayer::changeButton(ControlId id, const std::function<void(Control&)>& change) {
  if (!ControlExists(id)) return;
  Control& button = controls_.at({GetAktWindowNNA(), id});
  change(button);
  // The whole button is painted again from its stored state, so a new caption leaves nothing of
  // the old one.
  platform::drawButton(*canvas_, button.area, button.caption, button.enabled);
}

bool ZLayer::ControlExists(ControlId id) const {
  return controls_.contains({GetAktWindowNNA(), id});
}

void ZLayer::SetFocusToControlID(ControlId id) {
  if (ControlExists(id)) focus_ = id;
}

bool ZLayer::isEnabled(ControlId id) const {
  // The check comes first because `at` throws for a missing key.
  return ControlExists(id) && controls_.at({GetAktWindowNNA(), id}).enabled;
}

bool ZLayer::joinsGroup(ControlId id) const {
  return ControlExists(id) && controls_.at({GetAktWindowNNA(), id}).joinsGroup;
}
