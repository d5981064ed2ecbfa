/*
 * Offers the profile helps as screens, called with fixed sample systems and codes. Wrappers that
 * take a HelpField return just the chosen value, and pagedHelp turns them into screens that report
 * value and flag. The others build their own results. The group helps also need the position block
 * of an open keyed file, which a local GroupFile supplies for the length of the call.
 */
#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/profiles/HIPRFIHO.h"
#include "Z6Hi/profiles/HIPRFIPV.h"
#include "Z6Hi/profiles/HIPRFQU.h"
#include "Z6Hi/profiles/HIPRFSPV.h"
#include "Z6Hi/profiles/HIPRFTYP.h"
#include "Z6Hi/profiles/HIPRHOLZ.h"
#include "host/screens/paged_help.h"

namespace host {
namespace {

using namespace z6hi;

// f is a copy made for this one opening, so changes to it do not reach the next one. x, y, rows,
// typed and flag are all short, so the compiler would not notice a wrong order.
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

// Unlike in the other paged wrappers here, one selecting code, "TD", follows the flag at the very
// end.
B_String doorAndHeritageVariants(HelpField& f) {
  return F_f1typsv_holz(u"IV68", f.current, f.x, f.y, f.rows, f.typed, f.flag, u"TD");
}

B_String woodVariants(HelpField& f) {
  return F_f1sv_holz(u"IV68", f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

B_String pvcVariants(HelpField& f) {
  return F_f1sv_kunst(u"KS76", u"K", f.current, f.x, f.y, f.rows, f.typed, f.flag);
}

// A group file that does not open is left to the list, which then finds no groups.
struct GroupFile : KeyedFile {
  // The file is opened during construction, so positionBlock can be handed on as soon as the
  // object exists.
  GroupFile() { open(masterDataPath(u"PROFGRP.BTR ")); }
};

// The parameter type is taken from the wood search, so the plastic search fits only while both
// signatures agree. file must outlive the call that uses its position block.
Results groups(decltype(P_profilgruppesuchen) search, const B_String& system) {
  GroupFile file;
  B_String group;
  B_String key;
  search(system, file.positionBlock(), group, key);
  return {{"group", group}, {"key", key}};
}

Results variants() {
  GroupFile file;
  B_String group;
  B_String variant;
  B_String key;
  P_variantenanzeigen(u"IVF", file.positionBlock(), group, variant, key, u"H", false);
  return {{"group", group}, {"variant", variant}, {"key", key}};
}

Results fixedChoice(decltype(P_hilfeprofilauswahl) ask) {
  B_String result;
  B_String key;
  ask(10, 24, result, key);
  return {{"result", result}, {"key", key}};
}

// The array starts at 0 here: the code is element 0 and the name element 1.
Results profileTypes() {
  B_Array<B_String> args(0, 1);
  B_String key;
  P_hiproftyp(6, 26, u"H", args, key, 20);
  return {{"code", args(0)}, {"name", args(1)}, {"key", key}};
}

Results shortDesignations() {
  B_Array<B_String> kinds(1, 1);
  // The kind travels as a number packed into a string, as with BASIC's MKI$ and CVI. It is packed
  // before the call and unpacked again for the results.
  kinds(1) = B_mkiS(0);
  B_String value;
  P_hiprholz_listekurzbez(designation_mode::kAllKinds, masterDataPath(u"IV683.sh3 "), {}, kinds,
                          value, 0, 18, 8);
  return {{"value", value}, {"kind", B_cvi(kinds(1))}};
}

}  // namespace

// Helpers with parameters are wrapped in lambdas; calling them directly would open the help while
// the list is being built.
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
      {"P_profilgruppesuchen", "Profilgruppen Holz",
       [] { return groups(P_profilgruppesuchen, u"HLZ"); }},
      {"P_KunstProfilgruppesuchen", "Profilgruppen Kunststoff",
       [] { return groups(P_KunstProfilgruppesuchen, u"KST"); }},
      {"P_variantenanzeigen", "Profilgruppen mit Varianten", variants},
      {"P_hilfeprofilauswahl", "Profilarten", [] { return fixedChoice(P_hilfeprofilauswahl); }},
      {"P_hilfetypabfrage", "Holz oder Holz-Aluminium",
       [] { return fixedChoice(P_hilfetypabfrage); }},
      {"P_hiproftyp", "Profiltypen", profileTypes},
      {"P_hiprholz_listekurzbez", "Kurzbezeichnungen der Holzprofile", shortDesignations},
  };
}

}  // namespace host
