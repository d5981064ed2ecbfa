// Popups that ask for a text: their window, their line of buttons and the input field.
// A popup opens no dialog of the layer; its caller saves and restores what it covers.
#pragma once

#include "platform/widgets/list_widgets.h"

// Draws a window that stays inside `area`, its shadow included.
void P_dialogfenster(const Rect& area, const B_String& title);

// The line of buttons in such a window. The caller sets the first three fields.
struct bebzeile1 {
  B_FixString<20> name;  // the set of buttons; here every set is "Weiter" and "Abbruch"
  short x = 0;
  short y = 0;
  ShortRect confirm;
  ShortRect cancel;
  ShortRect closeBox;
};
static_assert(sizeof(bebzeile1) == 68);

// Places the buttons of element 1 from its `x` on, at the foot of the window but not above its `y`.
void P_modbebz1_bebzeilewerte2(B_Array<bebzeile1>& editLines, const Rect& window);
// Show the buttons' faces, and their labels.
void ZS_bebzeileanzeigen(const B_Array<bebzeile1>& editLines);
void ZS_bebtextezeigen(const B_Array<bebzeile1>& editLines);

struct InputField {
  Point cell;        // the text column and line of its first character
  B_String text;     // as long as the field; editing keeps that length
  B_String allowed;  // the characters that may be typed
  int caret = 0;     // how many characters stand before it
};

// Lets the user edit the field until a key arrives that it does not handle itself. Returns that
// key's name: "RETURN", "F1", "F10", "ESC" (also a right click), "AF4", "AF10", "WORTW" and "WORTZ"
// (tab and shift+tab), "WORTO" and "WORTU" (up and down), or any other extended key as P_grcurs02
// names it. A click on a button is that button's key.
B_String P_grcursor0(InputField& field, const B_Array<bebzeile1>& editLines);
