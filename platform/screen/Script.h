// Input played from a script instead of a person.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/screen/Terminal.h"

namespace platform {

// The script cannot go on. It is no runtime error, so no local handler swallows it.
class ScriptFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// While a script exists the clock advances at every reading, so that nothing waits.
class Script : public Terminal {
 public:
  Script();
  ~Script() override;

  // Appends events, written as words with blanks between them:
  //   enter esc tab shift+tab space backspace delete up down left right home end pgup pgdn
  //   f1 ... f10 alt+f4 alt+f10
  //   any single character, or type:TEXT for a run of them
  //   click:PLACE dblclick:PLACE rclick:PLACE, where PLACE is X,Y or a word on the screen
  // Throws std::invalid_argument on any other word.
  void add(std::string_view words);
  void clear() { steps_.clear(); }
  std::size_t remaining() const { return steps_.size(); }

  // Called with the screen as it stands before each event is given out.
  void observe(std::function<void(const Canvas&)> observer) { observer_ = std::move(observer); }
  int beeps() const { return beeps_; }

  // Throws ScriptFailure when no event is left, or a word to click on is not on the screen.
  std::optional<Event> poll(const Canvas& canvas) override;
  void beep() override { ++beeps_; }
  Point pointer() const override { return pointer_; }

 private:
  struct Step {
    Event event;
    B_String target{};  // the word to click on, when the place is not known beforehand
  };

  void addWord(const std::string& word);
  void addClick(Event::Kind kind, const std::string& place);

  std::deque<Step> steps_;
  std::function<void(const Canvas&)> observer_;
  Point pointer_;
  int beeps_ = 0;
};

}  // namespace platform
