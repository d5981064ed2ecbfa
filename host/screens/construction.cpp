/*
 * Runs the library's construction helps with fixed sample arguments and offers them as screens.
 * Each wrapper declares fresh strings or arrays, hands them to one library procedure and returns
 * some of them afterwards as named results. constructionScreens pairs the procedure names and
 * titles with the wrappers, so a help runs only when its stored function is called. The wrappers
 * share no state.
 */
#include "Z6Hi/construction/HIAUSF02.h"
#include "Z6Hi/construction/HIBERMOD.h"
#include "Z6Hi/construction/HIGLAS02.h"
#include "Z6Hi/construction/HIKANTEL.h"
#include "Z6Hi/construction/HIKNTFOR.h"
#include "Z6Hi/construction/HIKURZ01.h"
#include "Z6Hi/construction/HIROLDAT.h"
#include "Z6Hi/construction/HIWIENER.h"
#include "Z6Hi/construction/fittings_server.h"
#include "host/catalogue.h"

namespace host {
namespace {

using namespace z6hi;

// The array has elements 0 to 2, but only 1 and 2 are reported; element 0 is passed along and
// dropped.
Results glassKinds() {
  B_Array<B_String> args(0, 2);
  B_String key;
  P_higlas02(9, 22, args, key);
  return {{"code", args(1)}, {"text", args(2)}, {"key", key}};
}

// The outputs are separate strings of one type, so swapping key, number and text in the call would
// still compile and merely mislabel the results.
Results gaskets() {
  B_String key;
  B_String number;
  B_String text;
  P_hiausf02(6, 21, {}, u"D", key, number, text);
  return {{"number", number}, {"text", text}, {"key", key}};
}

Results glazingBars() {
  B_String key;
  B_String slot;
  P_hiwiener(22, 6, key, slot);
  return {{"slot", slot}, {"key", key}};
}

// Bounds (1, 1) give a single element, which is why the number is read at index 1 and not 0.
// stockBlock goes in empty and is not reported.
Results timberNumbers() {
  B_String key;
  B_Array<B_String> result(1, 1);
  B_String stockBlock;
  P_hikantel(6, 9, key, result, 0, stockBlock);
  return {{"number", result(1)}, {"key", key}};
}

Results timberForms() {
  B_String key;
  B_Array<B_String> result(1, 2);
  P_hikntfor(17, 6, key, result);
  return {{"code", result(1)}, {"text", result(2)}, {"key", key}};
}

// Only the code and the key are reported; kind, title and ending serve the call alone.
Results shortDesignations() {
  B_Array<B_String> result(1, 1);
  B_String kind = u"s";
  B_String key;
  B_String title;
  B_String ending;
  P_hikurz01(20, 6, result, kind, key, title, u"STD", 0, ending);
  return {{"code", result(1)}, {"key", key}};
}

// This call takes text before code, while shutterBoxes passes code before text. Copying the order
// from one to the other would compile and exchange the two results.
Results shutterExecutions() {
  B_String start;
  B_String text;
  B_String code;
  B_String key;
  P_hiroldat_ausfuehrungstexte(6, 22, u"AP", start, {}, text, code, key);
  return {{"text", text}, {"code", code}, {"key", key}};
}

Results shutterBoxes() {
  B_String code;
  B_String text;
  B_String key;
  P_hiroldat_kastenpanzerbedienung(8, 18, u"KE", u"K-AUFSATZ", {}, code, text, key);
  return {{"code", code}, {"text", text}, {"key", key}};
}

Results shutterBoxSystems() {
  B_String code;
  B_String flag;
  B_String key;
  P_hiroldat_rollsyskastenpanzerbedienung(10, 28, u"K", u"AUF-215", {}, code, flag, key);
  return {{"code", code}, {"flag", flag}, {"key", key}};
}

// start and rowValue are needed for the call but left out of the results.
Results shutterSystems() {
  B_String start;
  B_String code;
  B_String text;
  B_String rowValue;
  B_String key;
  P_hiroldat_systemeprofile(6, 10, u"RS", {}, start, {}, code, text, rowValue, key);
  return {{"code", code}, {"text", text}, {"key", key}};
}

// mode and directoryFlag must be set to 1 before the call, which receives them as variables and
// not as literals.
Results calculationModes() {
  B_String key;
  B_String value;
  B_String directoryBlock;
  short mode = 1;
  short directoryFlag = 1;
  P_hibermod01(key, value, u"UI,GJCF", mode, 6, 9, directoryBlock, directoryFlag);
  return {{"value", value}, {"key", key}};
}

Results fittingTemplates() {
  B_String key;
  B_String templateKey;
  P_hibsch01(u"TURM", 0, 0, key, {}, templateKey, true);
  return {{"template", templateKey}, {"key", key}};
}

Results fittingParameters() {
  B_String key;
  B_String name;
  B_String parameter;
  B_String maker;
  P_hilfe_fitserver_ParNames(u"TURM", u"DK-100", key, name, parameter, maker);
  return {{"parameter", parameter}, {"name", name}, {"maker", maker}, {"key", key}};
}

Results fittingValues() {
  B_String key;
  B_String name;
  B_String value;
  P_hilfe_fitserver_ParValues(u"TURM", u"FARBE", key, name, value);
  return {{"value", value}, {"name", name}, {"key", key}};
}

}  // namespace

// The procedure names are plain text that the compiler does not compare with the calls in the
// wrappers, so change both together.
Screens constructionScreens() {
  return {
      {"P_higlas02", "Glasarten", glassKinds},
      {"P_hiausf02", "Dichtungen", gaskets},
      {"P_hiwiener", "Sprossen im Glas", glazingBars},
      {"P_hikantel", "Kantelnummern", timberNumbers},
      {"P_hikntfor", "Kantelformen", timberForms},
      {"P_hikurz01", "Kurzbezeichnungen", shortDesignations},
      {"P_hiroldat_ausfuehrungstexte", "Rollladen: Ausführungen", shutterExecutions},
      {"P_hiroldat_kastenpanzerbedienung", "Rollladen: Kästen eines Systems", shutterBoxes},
      {"P_hiroldat_rollsyskastenpanzerbedienung", "Rollladen: Kastensysteme", shutterBoxSystems},
      {"P_hiroldat_systemeprofile", "Rollladensysteme", shutterSystems},
      {"P_hibermod01", "Berechnungsmodi", calculationModes},
      {"P_hibsch01", "Beschlagvorlagen", fittingTemplates},
      {"P_hilfe_fitserver_ParNames", "Beschlagparameter", fittingParameters},
      {"P_hilfe_fitserver_ParValues", "Werte eines Beschlagparameters", fittingValues},
  };
}

}  // namespace host
