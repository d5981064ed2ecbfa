/*
 * Prints formatted text, reads words and writes debug lines, converting between the suite's
 * characters and UTF-8 on the way.
 */
#include "platform/runtime/console.h"

#include <algorithm>
#include <iostream>
#include <sstream>

#include "basis/B_Error.h"
#include "platform/runtime/code_page.h"

void B_printf(const B_String& format,
              std::initializer_list<std::variant<int, double, B_String>> values) {
  const auto* value = values.begin();
  // The type must be exactly the one asked for: an int is not widened for "%G".
  const auto next = [&]<class T>(T) {
    if (value == values.end() || !std::holds_alternative<T>(*value)) B_throw(kIllegalCall);
    return std::get<T>(*value++);
  };

  // The line is built whole before it is printed, so an error in a later conversion leaves no
  // partial output.
  std::ostringstream line;
  line.imbue(std::locale::classic());
  const std::string pattern = platform::toUtf8(format);
  for (std::string_view rest = pattern; !rest.empty();) {
    const auto skip = [&](std::string_view conversion) {
      const bool found = rest.starts_with(conversion);
      if (found) rest.remove_prefix(conversion.size());
      return found;
    };
    if (skip("%d")) {
      line << next(int{});
    } else if (skip("%G")) {
      line << std::uppercase << next(double{});
    } else if (skip("%.*s")) {
      const int length = next(int{});
      // The length counts characters, not UTF-8 bytes, so the cut comes before the conversion.
      line << platform::toUtf8(next(B_String{}).leftB(length));
    } else {
      line << rest.front();
      rest.remove_prefix(1);
    }
  }
  std::cout << line.str() << std::flush;
}

B_String B_input() {
  std::string word;
  std::cin >> word;
  return platform::fromUtf8(word);
}

void P_lstdebug_schreibedaten(const B_String& line) {
  std::string text = platform::toUtf8(line);
  // The bytes of longer UTF-8 sequences are 0x80 or more; read as signed they would count as
  // control characters.
  std::ranges::replace_if(
      text, [](unsigned char byte) { return byte < ' '; }, '.');
  std::clog << text << std::endl;
}
