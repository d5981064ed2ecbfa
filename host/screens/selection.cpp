/*
 * Offers the selection helps for systems, boxes, prices and articles as screens, with fixed sample
 * arguments. Most wrappers pass the members of a HelpField to one library function and reach the
 * catalogue through pagedHelp, which copies the field for each opening. The price list builds its
 * own results, and the last two screens come from sketch_screens.
 */
#include "Z6Hi/common/context.h"
#include "Z6Hi/selection/HIPRFEL.h"
#include "Z6Hi/selection/HIPRFET.h"
#include "Z6Hi/selection/HIPRFET_price_tables.h"
#include "Z6Hi/selection/HIPRFEV.h"
#include "Z6Hi/selection/HIPRFFLS.h"
#include "Z6Hi/selection/HIPRFHAL.h"
#include "Z6Hi/selection/HIPV1.h"
#include "host/screens/paged_help.h"
#include "host/screens/sketch_screens.h"

namespace host {
namespace {

using namespace z6hi;

B_String woodSashSystems(HelpField& f) {
  return F_f1fs_holz(u"IV68", u"V", f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

B_String pvcSashSystems(HelpField& f) {
  return F_f1fs_kunst(u"KS76", u"K", u"F", f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

B_String shutterBoxes(HelpField& f) {
  return F_f1at_holz(2000, u"H", u"IV68", f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

// Rows with a sketch are tall and wide.
const HelpField kSystemField{.x = 70, .y = 50, .rows = 10};

B_String woodBaySystems(HelpField& f) {
  return F_f1ps_erkersystemholz(135, u"IV68", f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

B_String pvcBaySystems(HelpField& f) {
  return F_f1ps_erkersystemkunst(135, u"KS76", f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

B_String woodEvSystems(HelpField& f) {
  return F_f1ps_evsholz(u"IV68", f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

B_String pvcEvSystems(HelpField& f) {
  return F_f1ps_evskunst(u"KS76", f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

B_String priceTable(HelpField& f) {
  return F_f1et_preistabelle(u"Zuschlag", f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

// This help does not work on a HelpField, so it is entered without pagedHelp and reports code and
// key instead of value and flag.
Results priceList() {
  B_String key;
  B_String code;
  P_hipv1(masterDataPath(u"FENSTER"), 0, 4, 18, key, {}, code);
  return {{"code", code}, {"key", key}};
}

// The call takes neither rows nor typed, so setting these two in the field has no effect on this
// screen.
B_String evTypes(HelpField& f) { return F_f1ev_kunst(1, f.current, f.x, f.y, f.flag); }

B_String tradeArticles(HelpField& f) {
  // The elements get the indexes 1 and 2, and the 2 passed ahead of the array equals their number.
  const auto allowed = B_Array<tzulaessigetypen>::from(1, {{3, 4}, {5, 2}});
  return F_f1et_handel(u"H", 2, allowed, f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

}  // namespace

// A field given here replaces only the members it names: the trade articles open at y 30 with 9
// rows but keep x 120 and typed 1 from the defaults.
Screens selectionScreens() {
  return {
      {"F_f1fs_holz", "Flügelsysteme Holz", pagedHelp(woodSashSystems)},
      {"F_f1fs_kunst", "Flügelsysteme Kunststoff", pagedHelp(pvcSashSystems)},
      {"F_f1at_holz", "Rollladenkästen", pagedHelp(shutterBoxes)},
      {"F_f1ps_erkersystemholz", "Erkersysteme Holz", pagedHelp(woodBaySystems, kSystemField)},
      {"F_f1ps_erkersystemkunst", "Erkersysteme Kunststoff",
       pagedHelp(pvcBaySystems, kSystemField)},
      {"F_f1ps_evsholz", "EV-Systeme Holz", pagedHelp(woodEvSystems, kSystemField)},
      {"F_f1ps_evskunst", "EV-Systeme Kunststoff", pagedHelp(pvcEvSystems, kSystemField)},
      {"F_f1et_preistabelle", "Preistabelle", pagedHelp(priceTable)},
      {"P_hipv1", "Preisliste", priceList},
      {"F_f1ev_kunst", "EV-Typen Kunststoff", pagedHelp(evTypes)},
      {"F_f1et_handel", "Handelsartikel Holz", pagedHelp(tradeArticles, {.y = 30, .rows = 9})},
      {"P_hiform01_formbild", "Fensterformen", showStoredShapes, "Eine Taste schließt"},
      {"P_hiskizze_listezeichnen", "Profilskizzen", chooseSketch},
  };
}

}  // namespace host
