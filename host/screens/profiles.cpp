#include "Z6Hi/profiles/HIPRFQU.h"
#include "Z6Hi/profiles/HIPRFSPV.h"
#include "host/screens/paged_help.h"

namespace host {
namespace {

using namespace z6hi;

B_String woodCrossSections(HelpField& f) {
  return F_f1pq_holz(u"IV68", 11, f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

B_String pvcCrossSections(HelpField& f) {
  return F_f1pq_kunst(u"KS76", u"H ", f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

B_String cornerJoints(HelpField& f) {
  return F_f1eckvb_holz(u"IV68", 501, f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

B_String addOnProfiles(HelpField& f) {
  return F_f1ep_holz(u"IV68", u"ZSG", f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

B_String sashProfiles(HelpField& f) {
  return F_f1pl_holz(u"IV68", 21, f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

B_String doorAndHeritageVariants(HelpField& f) {
  return F_f1typsv_holz(u"IV68", f.current, f.x, f.y, f.rows, f.typed, f.flag, u"TD");
}

B_String woodVariants(HelpField& f) {
  return F_f1sv_holz(u"IV68", f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

B_String pvcVariants(HelpField& f) {
  return F_f1sv_kunst(u"KS76", u"K", f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

}  // namespace

Screens profileScreens() {
  return {
      {"F_f1pq_holz", "Querschnitte Holz", pagedHelp(woodCrossSections)},
      {"F_f1pq_kunst", "Querschnitte Kunststoff", pagedHelp(pvcCrossSections)},
      {"F_f1eckvb_holz", "Eckverbindungen Holz", pagedHelp(cornerJoints)},
      {"F_f1ep_holz", "Zusatzprofile Holz", pagedHelp(addOnProfiles)},
      {"F_f1pl_holz", "Flügelprofile Holz", pagedHelp(sashProfiles)},
      {"F_f1typsv_holz", "Varianten Holz, nach Typ", pagedHelp(doorAndHeritageVariants)},
      {"F_f1sv_holz", "Varianten Holz", pagedHelp(woodVariants)},
      {"F_f1sv_kunst", "Varianten Kunststoff", pagedHelp(pvcVariants)},
  };
}

}  // namespace host
