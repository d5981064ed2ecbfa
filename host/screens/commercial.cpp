/*
 * Calls each commercial screen with fixed sample arguments and reports what its variables hold
 * afterwards. The functions share no state, so the screens can be opened in any order and
 * repeatedly, each time from the same arguments. They need an active platform, which the caller
 * sets up before using the list at the end.
 */
#include "Z6Hi/commercial/HIARTKOU.h"
#include "Z6Hi/commercial/HILIESTD.h"
#include "Z6Hi/commercial/HIMWST0.h"
#include "Z6Hi/commercial/HIPFTEXT.h"
#include "Z6Hi/commercial/HISTDSZT.h"
#include "Z6Hi/commercial/HISTMENG.h"
#include "Z6Hi/commercial/HITEILRE.h"
#include "Z6Hi/commercial/HITXTAVW.h"
#include "Z6Hi/commercial/HIWUT.h"
#include "Z6Hi/commercial/delivery_kinds.h"
#include "Z6Hi/commercial/material_prices.h"
#include "Z6Hi/commercial/text_array_choice.h"
#include "host/catalogue.h"
#include "platform/runtime/code_page.h"

namespace host {
namespace {

using namespace z6hi;

Results quantityUnits() {
  short y = 6;
  short x = 19;
  // Six cells counted from 1, of which 1, 2 and 5 are reported.
  B_Array<B_String> args(1, 6);
  B_String key;
  P_himengeinheit(y, x, args, key);
  return {{"short name", args(1)}, {"long name", args(2)}, {"code", args(5)}, {"key", key}};
}

Results standardTexts() {
  B_String key;
  B_String kind = u"H";
  // Goes in with a preset text and is reported from the same variable, so the result shows whether
  // the screen changed it.
  B_String choice = u"   3|T1|T4|T17|";
  P_hipftext(21, 5, key, kind, 1, 0, choice);
  return {{"choice", choice}, {"key", key}};
}

Results partialInvoices() {
  B_String number;
  B_String key;
  P_hiteilrechnung(u"A24117", number, key, 0, -1);
  return {{"number", number}, {"key", key}};
}

Results deliveryKinds() {
  B_String key;
  B_String kind;
  P_ChooseLieferart(22, 10, key, kind);
  return {{"kind", kind}, {"key", key}};
}

Results deliveryStandards() {
  // This array counts from 0: "3" is args(0) and the empty text is args(1).
  auto args = B_Array<B_String>::from(0, {u"3", u""});
  B_String key;
  B_String text;
  P_hiliefstd(32, 6, args, key, text);
  return {{"number", args(0)}, {"short text", args(1)}, {"long text", text}, {"key", key}};
}

Results documentKinds() {
  // The preset kind is also the variable that is reported, so a result of 2 can mean that nothing
  // was changed.
  short kind = 2;
  short y = 10;
  short x = 30;
  B_String text;
  B_String key;
  P_avwbelegart(kind, text, u"F1", y, x, key, u"AUFTRAG");
  return {{"kind", kind}, {"text", text}, {"key", key}};
}

Results sortStates() {
  constexpr short kOrders = 2;
  // Starts at 0 and is reported under the name "row".
  short state = 0;
  short y = 8;
  short x = 28;
  B_String text;
  B_String key;
  P_avwsortierstatus(kOrders, state, text, u"F1", y, x, key);
  return {{"row", state}, {"text", text}, {"key", key}};
}

Results openingKinds() {
  using platform::fromUtf8;
  // The heading and the entries keep six characters before the bar, so that the columns line up:
  // "DK" is followed by four blanks, "HST" by three. A new entry has to keep to this width.
  const auto captions = B_Array<B_String>::from(
      1, {fromUtf8("Öffnungsarten"), fromUtf8("Kürzel│Bezeichnung           ")});
  const auto entries = B_Array<B_String>::from(
      1, {fromUtf8("D     │Drehflügel"), fromUtf8("DK    │Drehkippflügel"),
          fromUtf8("F     │Festverglasung"), fromUtf8("HST   │Hebeschiebetür"),
          fromUtf8("K     │Kippflügel"), fromUtf8("SW    │Schwingflügel")});
  // Matches the code before the bar in the second entry, without the blanks that pad it there.
  B_String choice = u"DK";
  P_hitextauswahl(choice, entries, captions, 25, 9);
  return {{"choice", choice}};
}

Results copyModes() {
  // Three cells, 0 to 2; the mode is read from cell 1, not from the first cell.
  B_Array<B_String> parameter(0, 2);
  B_String key;
  P_hiartvwcopyueber(10, 26, parameter, key);
  return {{"mode", parameter(1)}, {"key", key}};
}

Results exchangeCodes() {
  // Two cells, 0 and 1; here the code is read from cell 0.
  B_Array<B_String> parameter(0, 1);
  B_String key;
  P_hisztausch(10, 23, parameter, key);
  return {{"code", parameter(0)}, {"key", key}};
}

Results vatKeys() {
  // A single cell, number 1; the currencies below use a second one for the name.
  B_Array<B_String> args(1, 1);
  B_String key;
  P_himwst0(6, 26, args, {}, key);
  return {{"code", args(1)}, {"key", key}};
}

Results currencies() {
  B_Array<B_String> args(1, 2);
  B_String key;
  P_hiwut_hiwaehrung(6, 20, args, {}, key, 0, 0, 0);
  return {{"code", args(1)}, {"name", args(2)}, {"key", key}};
}

Results materialPriceLists() {
  // The only variable that this screen is given, so unlike its neighbours it has no key to report.
  B_String shortName;
  P_Himatpr_ChooseMaterialpreisliste(shortName);
  return {{"short name", shortName}};
}

// Serves price-list screens that take the same arguments. The procedure is a template argument, so
// each use is a function without parameters, as Screen::open needs. A procedure with another
// parameter list needs a function of its own.
template <auto selectionBox>
Results kindsOfPriceList() {
  B_String shortName;
  B_String longName;
  B_String key;
  selectionBox(u"STANDARD", shortName, longName, 0, 0, key);
  return {{"short name", shortName}, {"long name", longName}, {"key", key}};
}

}  // namespace

Screens commercialScreens() {
  // Each row gives the name, the menu text and the function; the keys are left out, so the default
  // hint applies. The name is what the open command compares with, exactly and in full, and the
  // first match wins, so names must not repeat. The order of the rows is their order in the menu
  // and in the printed list.
  return {
      {"P_himengeinheit", "Mengeneinheiten", quantityUnits},
      {"P_hipftext", "Standardtexte ankreuzen", standardTexts},
      {"P_hiteilrechnung", "Teilrechnungen eines Auftrags", partialInvoices},
      {"P_ChooseLieferart", "Lieferarten", deliveryKinds},
      {"P_hiliefstd", "Lieferstandards", deliveryStandards},
      {"P_avwbelegart", "Belegarten", documentKinds},
      {"P_avwsortierstatus", "Sortierstatus der Aufträge", sortStates},
      {"P_hitextauswahl", "Auswahl aus übergebenen Texten", openingKinds},
      {"P_hiartvwcopyueber", "Kopierarten für Artikel", copyModes},
      {"P_hisztausch", "Tauschkennzeichen", exchangeCodes},
      {"P_himwst0", "Steuerschlüssel", vatKeys},
      {"P_hiwut_hiwaehrung", "Währungen", currencies},
      {"P_Himatpr_ChooseMaterialpreisliste", "Materialpreislisten", materialPriceLists},
      {"P_showf1boxanstricharten", "Anstricharten", kindsOfPriceList<P_showf1boxanstricharten>},
      {"P_showf1boxholzarten", "Holzarten", kindsOfPriceList<P_showf1boxholzarten>},
  };
}

}  // namespace host
