/*
 * Feeds the screen from a prepared queue of keys and clicks instead of a user. Words are turned
 * into steps when they are added, so a misspelt one fails at once, while a click on a label is
 * resolved only when poll reaches it, against the text on the canvas at that moment. Running out
 * of steps is a failure, not a wait.
 */
#include "platform/screen/Script.h"

#include <map>
#include <sstream>

#include "platform/runtime/clock.h"
#include "platform/runtime/code_page.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/keys.h"

namespace platform {
namespace {

std::map<std::string, B_String> namedKeys() {
  std::map<std::string, B_String> named = {{"enter", keys::kEnter},
                                           {"esc", keys::kEsc},
                                           {"tab", keys::kTab},
                                           {"shift+tab", keys::kShiftTab},
                                           {"space", u" "},
                                           {"delete", keys::kDelete},
                                           {"backspace", keys::kBackspace},
                                           {"up", keys::kUp},
                                           {"down", keys::kDown},
                                           {"left", keys::kLeft},
                                           {"right", keys::kRight},
                                           {"home", keys::kHome},
                                           {"end", keys::kEnd},
                                           {"pgup", keys::kPageUp},
                                           {"pgdn", keys::kPageDown},
                                           {"alt+f4", keys::kAltF4},
                                           {"alt+f10", keys::kAltF10}};
  for (int number = 1; number <= 10; ++number) {
    named.emplace("f" + std::to_string(number), keys::function(number));
  }
  return named;
}

}  // namespace

Script::Script() { setClockStepping(true); }

Script::~Script() { setClockStepping(false); }

void Script::add(std::string_view words) {
  // Words are split at white space, so neither typed text nor a label can hold a blank; "space" is
  // the word for that key.
  std::istringstream stream{std::string(words)};
  for (std::string word; stream >> word;) addWord(word);
}

void Script::addWord(const std::string& word) {
  static const auto kNamedKeys = namedKeys();
  // Cuts at the first colon only: "type:a:b" types "a:b".
  const std::string argument = word.substr(word.find(':') + 1);
  if (const auto named = kNamedKeys.find(word); named != kNamedKeys.end()) {
    steps_.push_back({{.key = named->second}});
  } else if (fromUtf8(word).len() == 1) {
    steps_.push_back({{.key = fromUtf8(word)}});
  } else if (word.starts_with("type:")) {
    const B_String text = fromUtf8(argument);
    for (int i = 1; i <= text.len(); ++i) steps_.push_back({{.key = text.midB(i, 1)}});
  } else if (word.starts_with("click:")) {
    addClick(Event::Kind::click, argument);
  } else if (word.starts_with("dblclick:")) {
    // The plain click comes first as a step of its own, so a label is looked up twice and must
    // still be there after the first click.
    addClick(Event::Kind::click, argument);
    addClick(Event::Kind::doubleClick, argument);
  } else if (word.starts_with("rclick:")) {
    addClick(Event::Kind::rightClick, argument);
  } else {
    throw std::invalid_argument("unknown key \"" + word + "\"");
  }
}

void Script::addClick(Event::Kind kind, const std::string& place) {
  if (place.empty()) throw std::invalid_argument("a click needs a place");
  std::istringstream numbers(place);
  Point at;
  char comma = 0;
  // "120,45" is a point. "12" and "12,5x" are labels: the first lacks the comma, the second has
  // something left after the number.
  const bool isPoint = numbers >> at.x >> comma >> at.y && comma == ',' && numbers.eof();
  steps_.push_back({{.kind = kind, .at = at}, isPoint ? B_String() : fromUtf8(place)});
}

std::optional<Event> Script::poll(const Canvas& canvas) {
  if (steps_.empty()) throw ScriptFailure("the keys ran out while the screen waited for one");
  // Called before the step is taken, so the observer sees what the earlier events left on the
  // screen.
  if (observer_) observer_(canvas);
  auto [event, target] = std::move(steps_.front());
  steps_.pop_front();
  if (!target.empty()) {
    const std::optional<Point> place = canvas.textPlane().find(target);
    if (!place) throw ScriptFailure("\"" + toUtf8(target) + "\" is not on the screen");
    event.at = *place;
  }
  // Keys have no place, so they leave the pointer where the last click put it.
  if (event.kind != Event::Kind::key) pointer_ = event.at;
  return event;
}

}  // namespace platform
