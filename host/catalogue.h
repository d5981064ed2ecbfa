// The screens that the host can open, each with sample arguments.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "basis/B_String.h"
#include "platform/Platform.h"

namespace host {

// One thing that a screen handed back, ready to be shown.
struct Result {
  Result(std::string resultName, const B_String& text);
  Result(std::string resultName, int number);

  std::string name;
  std::string value;
};
using Results = std::vector<Result>;

struct Screen {
  std::string name;         // of the export
  std::string description;  // for the menu, at most 36 characters
  std::function<Results()> open;
  // What the keys do while the screen is up, for the status line.
  std::string keys = "Enter wählt, Esc bricht ab";
};
using Screens = std::vector<Screen>;

// All screens, subsystem by subsystem.
const Screens& catalogue();

// The platform as the suite's host would leave it for the library: a user is logged in, and the
// sibling services answer.
class SampleSuite : public platform::Platform {
 public:
  SampleSuite(platform::Terminal& terminal, const std::filesystem::path& dataDirectory);
};

// Each is defined in its file under screens/.
Screens selectionScreens();
Screens profileScreens();
Screens constructionScreens();
Screens commercialScreens();
Screens systemScreens();

}  // namespace host
