// The person's end of the screen layer: a window, or a script that stands in for one.
#pragma once

#include <optional>

#include "basis/B_String.h"
#include "platform/screen/geometry.h"

namespace platform {

class Canvas;

struct Event {
  // A click is reported when its button is let go. A double click follows the click it began with.
  enum class Kind { key, click, doubleClick, rightClick };

  Kind kind = Kind::key;
  B_String key{};
  Point at{};
};

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Shows the canvas and gives the next event, if one comes soon. It sleeps meanwhile, so a caller
  // may poll without a pause of its own.
  virtual std::optional<Event> poll(const Canvas& canvas) = 0;
  // Shows the canvas for a moment without asking for input.
  virtual void flash(const Canvas& /*canvas*/) {}
  virtual void beep() {}
  virtual Point pointer() const = 0;
};

}  // namespace platform
