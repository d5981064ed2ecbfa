#include "Z6Hi/selection/HIPRFEV.h"
#include "Z6Hi/selection/HIPRFFLS.h"
#include "host/screens/paged_help.h"

namespace host {
namespace {

using namespace z6hi;

B_String woodSashSystems(HelpField& f) {
  return F_f1fs_holz(u"IV68", u"V", f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

B_String pvcSashSystems(HelpField& f) {
  return F_f1fs_kunst(u"KS76", u"K", u"F", f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

B_String evTypes(HelpField& f) { return F_f1ev_kunst(1, f.current, f.x, f.y, f.flag); }

}  // namespace

Screens selectionScreens() {
  return {
      {"F_f1fs_holz", "Flügelsysteme Holz", pagedHelp(woodSashSystems)},
      {"F_f1fs_kunst", "Flügelsysteme Kunststoff", pagedHelp(pvcSashSystems)},
      {"F_f1ev_kunst", "EV-Typen Kunststoff", pagedHelp(evTypes)},
  };
}

}  // namespace host
