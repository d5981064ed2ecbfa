/*
 * Runs the menu as a loop: the chosen screen is opened, its results appear in a box, and the menu
 * returns with the cursor on the same entry. The menu rows follow the order of the catalogue, so
 * the index from choose() also selects the screen.
 */
#include "host/menu.h"

#include <algorithm>

#include "Z6Hi/common/guards.h"
#include "host/catalogue.h"
#include "host/chooser.h"
#include "platform/runtime/code_page.h"
#include "platform/runtime/conversions.h"
#include "platform/screen/keys.h"
#include "platform/widgets/notices.h"

namespace host {
namespace {

using platform::fromUtf8;

void takeDownDialogs() {
  ZLayer& layer = activeLayer();
  while (layer.dialogCount() > 0) layer.RemoveDialog();
}

// For a box that Enter, F10, Esc or a click closes.
void showClosingHint(const Screen& screen, const std::string& shown) {
  P_statuszeile(fromUtf8(screen.name + ": " + shown + "#Enter oder Esc schließt"), {});
}

void openAndReport(const Screen& screen) {
  P_statuszeile(fromUtf8(screen.name + "#" + screen.keys), {});
  Results results;
  // Catching the runtime error here keeps the menu running; an exception of another type leaves
  // runMenu().
  try {
    results = screen.open();
  } catch (RuntimeError) {
    showClosingHint(screen, "Laufzeitfehler");
    z6hi::reportError();
    // Cleared so that the next screen does not start with the line of this error.
    z6hi::context().GetErrorLine() = 0;
    return;
  }
  takeDownDialogs();
  // Sized beforehand, since transform only writes into existing cells, one for each result.
  B_Array<B_String> lines(1, static_cast<int>(results.size()));
  std::ranges::transform(results, lines.begin(), [](const Result& result) {
    return fromUtf8(result.name + " = " + result.value);
  });
  showClosingHint(screen, "Ergebnis");
  P_alertbox(fromUtf8(screen.name), 0, 0, static_cast<short>(lines.uBound()), lines, {}, {}, 0);
}

ChoiceList menuOf(const Screens& screens) {
  ChoiceList menu{
      .title = u"Z6Hi32U", .columns = {{u"Auswahl", 0, 36}, {u"Export", 0, 39}}, .at = {2, 5}};
  for (const Screen& screen : screens) {
    menu.entries.push_back({fromUtf8(screen.description), fromUtf8(screen.name)});
  }
  menu.onPageShown = [](int page, int pageCount) {
    P_statuszeile(fromUtf8("Enter oder F1 öffnet, Esc beendet#Seite") + B_Str(page) + u" von" +
                      B_Str(pageCount),
                  {});
  };
  // Rewrites the key in place, so the dialog treats F1 as Enter.
  menu.keyHook = [](B_String& pressed) {
    if (pressed == keys::function(1)) pressed = u"ENTER";
  };
  return menu;
}

}  // namespace

void runMenu() {
  ChoiceList menu = menuOf(catalogue());
  // Tests whether there is a choice, not its value, so index 0 opens the first screen.
  while (const std::optional<std::size_t> chosen = choose(menu)) {
    menu.start = *chosen;
    openAndReport(catalogue()[*chosen]);
    takeDownDialogs();
  }
}

}  // namespace host
