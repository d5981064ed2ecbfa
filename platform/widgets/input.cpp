/*
 * Turns the layer's raw keyboard and mouse state into one event at a time for the widgets, and
 * gives keys the names that callers compare with. An event carries the key as delivered; nameOfKey
 * is applied afterwards by whoever needs the name.
 */
#include "platform/widgets/input.h"

#include <map>

#include "platform/context/Z_Global.h"
#include "platform/screen/ZLayer.h"
#include "platform/screen/keys.h"

namespace platform {

Event awaitEvent(const Rect& choosingArea) {
  ZLayer& layer = activeLayer();
  layer.SetDoubleClickRect(choosingArea);
  for (;;) {
    // Double clicks count just while Inkey runs; a key it returns goes out before the mouse is
    // asked.
    layer.EnableDoubleClick(true);
    const B_String key = layer.Inkey();
    layer.EnableDoubleClick(false);
    if (!key.empty()) return {.key = key};
    if (Z_Global::GetActive()->GetMouseAktivI() == 0) continue;
    short button = 0;
    short x = 0;
    short y = 0;
    layer.MouseButtonPos(button, x, y);
    if (button != 0) {
      return {.kind = button == 1 ? Event::Kind::click : Event::Kind::rightClick, .at = {x, y}};
    }
  }
}

B_String nameOfKey(const B_String& key) {
  static const std::map<B_String, B_String> kNames = {
      {keys::kEnter, u"ENTER"}, {keys::kEsc, u"ESC"},     {keys::kF10, u"F10"},
      {keys::kAltF4, u"AF4"},   {keys::kAltF10, u"AF10"}, {keys::kPageDown, u"BILDV"},
      {keys::kPageUp, u"BILDZ"}};
  const auto named = kNames.find(key);
  return named == kNames.end() ? key : named->second;
}

}  // namespace platform
