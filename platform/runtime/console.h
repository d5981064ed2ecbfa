// The text console of the process.
#pragma once

#include <initializer_list>
#include <variant>

#include "basis/B_String.h"

// Prints `format` with its conversions filled from `values`: "%d" takes a whole number, "%G" a
// double, and "%.*s" a length and a text. Values that do not fit the conversions are error 5.
void B_printf(const B_String& format,
              std::initializer_list<std::variant<int, double, B_String>> values = {});

// The next word typed on the console; "" at the end of its input.
B_String B_input();

// Adds a line to the debug list, which is standard error. A control character shows as a dot.
void P_lstdebug_schreibedaten(const B_String& line);
