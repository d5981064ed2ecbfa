/*
 * Offers the four modes as a one-page list and converts between a mode's text and its number. The
 * functions share no state: each loads the text record anew, and the list row, the array index and
 * the mode number are the same value from 1 to 4. The dialog hands back a text, which
 * P_hiartvwcopyuebertexttozahl can turn into the number.
 */
#include "Z6Hi/commercial/HIARTKOU.h"

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/screen_texts.h"

namespace z6hi {
namespace {

constexpr int kModeCount = 4;

// The elements of the parameter array.
enum Parameter { kHeading = 0, kChoice = 1, kTitle = 2 };

struct frmdw1hiartkou {
  TextHead head;
  B_FixString<23> title;
  B_FixString<10> heading;
  B_TxD_Array<B_FixString<27>, 1, kModeCount> mode;
};
// 23 + 10 + 4 * 27 characters take 282 bytes and the head 28, so a changed width or mode count
// stops the build.
static_assert(sizeof(frmdw1hiartkou) == 310);

frmdw1hiartkou loadModes() { return loadText<frmdw1hiartkou>(u"HIARTKOU.bas1"); }

B_String givenOr(const B_String& given, const B_String& fallback) {
  return given.isBlank() ? fallback : given;
}

}  // namespace

void P_hiartvwcopyueber(const short& y, const short& x, B_Array<B_String>& parameter,
                        B_String& taste) {
  const ErrorLine line{401002000};
  const frmdw1hiartkou text = loadModes();

  B_set_errorline(84720);
  ListDialog dialog({.columns = {{givenOr(parameter(kHeading), text.heading), 27, 27}},
                     .rows = kModeCount,
                     .singlePage = true});
  dialog.open(x, y, givenOr(parameter(kTitle), text.title));

  B_set_errorline(84730);
  for (int row = 1; row <= kModeCount; ++row) dialog.setRow(row, {text.mode(row)});
  dialog.writeFullPage();

  B_set_errorline(84740);
  const bool chosen = dialog.run(taste);
  parameter(kChoice) = chosen ? dialog.cursorCell(1).trim() : u"";
  if (chosen) taste = u"";
}

void P_hiartvwcopyuebertexttozahl(const B_String& text, short& nummer) {
  const ErrorLine line{401002010};
  const frmdw1hiartkou modes = loadModes();
  // The loop counts in the caller's variable itself, so a return leaves the matching number there.
  for (nummer = 1; nummer <= kModeCount; ++nummer) {
    const B_String mode = modes.mode(nummer).str().rTrim();
    if (mode.empty() || mode == text.rTrim()) return;
  }
}

void P_hiartvwcopyueberzahltotext(const short& nummer, B_String& text) {
  const ErrorLine line{401002020};
  text = loadModes().mode(nummer);
}

}  // namespace z6hi
