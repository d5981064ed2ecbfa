// The suite's external texts: text sections, list descriptions and resource texts.
#pragma once

#include <filesystem>

#include "basis/B_FixString.h"
#include "basis/B_TxD_Array.h"
#include "platform/runtime/Buffer.h"

// What every text record begins with.
using TextHead = B_FixString<14>;

// Fills a text record, a head followed by fixed-width lines, from a section. A missing section
// reads as blanks and is named once on standard error; one that does not fit the record is
// error 5 with the section as its source.
void P_fuellentext(Buffer record, const B_String& section);

// The description of a paged list. Index 0 is the title, index i column i.
struct listenbeschreibung {
  B_FixString<2> kopf1;
  B_FixString<1> kopfzeichen1;
  B_FixString<2> kopf2;
  B_FixString<1> fensterart;  // "H": the list has a window of its own
  short spalten = 0;
  B_TxD_Array<short, 0, 10> textnr;              // the number of a section "AUFTR000.T…"
  B_TxD_Array<B_FixString<1>, 0, 10> textzeile;  // the character's code is the line in it
  B_TxD_Array<short, 1, 10> laenge;
  B_TxD_Array<short, 1, 10> breite;
  B_TxD_Array<short, 1, 10> listenart;
  B_TxD_Array<short, 1, 10> attr1;
  B_TxD_Array<B_FixString<1>, 1, 10> kennz;
  B_TxD_Array<short, 1, 10> stil;
  B_FixString<2> frei;
};
static_assert(sizeof(listenbeschreibung) == 182);

// Fills the description stored under `key`, which is "AUL" and the image of the list's number.
// Returns a status of the record manager: 0, or 4 when there is no such list.
short P_fuellenmenu(listenbeschreibung& description, const B_String& key);

// Localised names.
class ZResource {
 public:
  // The text stored under `key`, or `fallback` when there is none.
  B_String GetTextByKey(const B_String& key, const B_String& fallback) const;
};

ZResource* ZGetResource();

namespace platform {

// Adds the texts of every *.toml file in a directory; docs/data-files.md describes the format.
// An entry replaces an earlier one of its name. A malformed file throws std::runtime_error.
void loadTexts(const std::filesystem::path& directory);
// The same for one file's content.
void addTexts(std::string_view toml);
void forgetTexts();

}  // namespace platform
