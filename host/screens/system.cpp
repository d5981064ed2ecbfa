/*
 * Offers the helps for workstations, the run log, files and printers as screens. Each wrapper
 * makes one library call with fixed arguments and returns the strings it passed in. The two file
 * screens share chooseFiles, which takes the library function to call as a parameter.
 */
#include "Z6Hi/common/context.h"
#include "Z6Hi/system/HIDIR01.h"
#include "Z6Hi/system/HIDRUCK0.h"
#include "Z6Hi/system/HIPRGST0.h"
#include "Z6Hi/system/workstation_choice.h"
#include "host/catalogue.h"

namespace host {
namespace {

using namespace z6hi;

Results workstations() {
  B_String key;
  B_String number;
  P_hivz0(0, 0, 0, key, number, 0);
  return {{"workstation", number}, {"key", key}};
}

Results protocol() {
  B_String key;
  P_hiprgst0(1, 3, key);
  return {{"key", key}};
}

// Both choosers must have the same signature, since the pointer type comes from one of them.
// pattern is relative to the master data path, and title is taken by value, so the call works on a
// local copy.
Results chooseFiles(decltype(&P_hidir01_diranzeige) chooser, const B_String& pattern,
                    B_String title, short ticks, short information) {
  B_String mask = masterDataPath(pattern);
  B_String key;
  B_String choice;
  short nameStart = 0;
  short column = 6;
  short chunkSize = 0;
  chooser(mask, title, 8, nameStart, 0, 5, column, chunkSize, ticks, 0, key, choice, information, 0,
          true);
  return {{"choice", choice}, {"key", key}};
}

Results definitionFiles() {
  return chooseFiles(P_hidir01_diranzeige, u"DEF??.INT", u"Vorgaben", 1, 2);
}

Results letterTexts() {
  return chooseFiles(P_hidir01_Btranzeige, u"texte\\*.TTX", u"Brieftexte", 0, 0);
}

// Number and name are elements 0 and 1 of the array.
Results printers() {
  B_Array<B_String> args(0, 1);
  B_String key;
  P_hidruck0(9, 22, args, key);
  return {{"number", args(0)}, {"name", args(1)}, {"key", key}};
}

}  // namespace

Screens systemScreens() {
  return {
      {"P_hiprgst0", "Protokoll der Programmläufe", protocol},
      {"P_hivz0", "Arbeitsplätze", workstations},
      {"P_hidir01_diranzeige", "Vorgabedateien ankreuzen", definitionFiles},
      {"P_hidir01_Btranzeige", "Brieftexte", letterTexts},
      {"P_hidruck0", "Drucker", printers},
  };
}

}  // namespace host
