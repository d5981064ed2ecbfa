// The host's window: shows the screen and delivers keys and clicks.
#pragma once

#include <memory>
#include <stdexcept>

#include "platform/screen/Terminal.h"

namespace host {

class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Once the window has been closed, every poll gives Alt+F4, which cancels whatever is open.
class Window : public platform::Terminal {
 public:
  // Throws NoDisplay when no window can be shown.
  Window();
  ~Window() override;

  std::optional<platform::Event> poll(const platform::Canvas& canvas) override;
  void flash(const platform::Canvas& canvas) override;
  void beep() override;
  Point pointer() const override { return pointer_; }

 private:
  struct Display;

  std::unique_ptr<Display> display_;
  Point pointer_;
  bool closed_ = false;
  bool showsCanvas_ = false;  // nothing can have been drawn since the canvas was last shown
};

}  // namespace host
