// The suite's drawing procedures, on the layer of the active context.
// Colours are values of the context's colour table.
#pragma once

#include <cstdint>

#include "basis/B_String.h"
#include "platform/screen/colours.h"
#include "platform/screen/geometry.h"

// Opens a graphics dialog filled in `colour`, with room for a shadow of 8 pixels to the right and
// below. All styles look alike here.
void P_graf_erzeugegrafikdialog_line(short style, const Rect& area, short colour);
// Removes the graphics dialog that was opened last.
void P_graf_loeschegrafikdialog_pcopy();

void P_graf_rahmen(const Rect& area, short colour);
void P_graf_schatten(const Rect& area);
void P_graf_malerechteck(const Rect& area, short colour);
void P_graf_line(Point from, Point to, short colour, short pattern = kSolidLine);
void P_graf_circle(const Arc& arc, short colour);

void B_LINE(Point from, Point to, short colour, Stroke stroke, short pattern = kSolidLine);
void B_CIRCLE(const Arc& arc, short colour);
// Keeps all further drawing inside `area`; kWholeScreen lifts the restriction.
void B_view(const Rect& area);

// Fills a title bar. Its left end shows the close box.
void P_graf_loeschetiteltext(const Rect& bar, short colour);
void P_graf_text_titel(Point at, const B_String& text, short colour);
// `background` may be kTransparent.
void P_graf_text_grafisch(Point at, const B_String& text, short colour, short background);

void P_graf_erzeugeknopf_line(const Rect& face, short colour);
// Writes the text of the button whose top left corner is `corner`.
void P_graf_text_button(Point corner, const B_String& text, short colour);
// Clears a button. `offsets` are added to its corners: 2, 1, -2, 0 clear the text, and 0, 0, 1, 2
// the whole button.
void P_graf_loeschebuttontext(const Rect& button, const Rect& offsets, short colour);

// Loads the small font and returns its handle.
std::int32_t F_font4x7();
