#include "host/menu.h"

#include <algorithm>

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "host/catalogue.h"
#include "platform/runtime/code_page.h"
#include "platform/screen/keys.h"
#include "platform/widgets/notices.h"

namespace host {
namespace {

using platform::fromUtf8;

void takeDownDialogs() {
  ZLayer& layer = activeLayer();
  while (layer.dialogCount() > 0) layer.RemoveDialog();
}

void openAndReport(const Screen& screen) {
  P_statuszeile(fromUtf8(screen.name + "#Enter wählt, Esc bricht ab"), {});
  Results results;
  try {
    results = screen.open();
  } catch (RuntimeError) {
    z6hi::reportError();
    z6hi::context().GetErrorLine() = 0;
    return;
  }
  takeDownDialogs();
  B_Array<B_String> lines(1, static_cast<int>(results.size()));
  std::ranges::transform(results, lines.begin(), [](const Result& result) {
    return fromUtf8(result.name + " = " + result.value);
  });
  P_alertbox(fromUtf8(screen.name), 0, 0, static_cast<short>(lines.uBound()), lines, {}, {}, 0);
}

// Moves `entry`, counted from 1, to the user's choice; false when the user leaves.
bool chooseScreen(int& entry) {
  const Screens& screens = catalogue();
  const int count = static_cast<int>(screens.size());
  const int rows = std::min(count, kListRows);
  const int pageCount = z6hi::pageOf(count, rows);
  int page = z6hi::pageOf(entry, rows);

  z6hi::ListDialog menu({.columns = {{u"Auswahl", 0, 36}, {u"Export", 0, 39}}, .rows = rows});
  menu.open(2, 5, u"Z6Hi32U");
  menu.row = static_cast<short>(entry - (page - 1) * rows);
  const auto showPage = [&] {
    const int before = (page - 1) * rows;
    menu.validRows = static_cast<short>(std::min(count - before, rows));
    for (int row = 1; row <= rows; ++row) {
      const Screen shown = row <= menu.validRows ? screens[before + row - 1] : Screen();
      menu.setRow(row, {fromUtf8(shown.description), fromUtf8(shown.name)});
    }
    menu.writePage();
    menu.showPagingButtons(page == 1, page == pageCount);
    P_statuszeile(fromUtf8("Enter oder F1 öffnet, Esc beendet#Seite") + B_Str(page) + u" von" +
                      B_Str(pageCount),
                  {});
  };
  showPage();

  B_String key;
  const bool chosen =
      menu.run(key, z6hi::numberedPages(page, pageCount, {}, showPage), [](B_String& pressed) {
        if (pressed == keys::function(1)) pressed = u"ENTER";
      });
  entry = (page - 1) * rows + menu.row;
  takeDownDialogs();
  return chosen;
}

}  // namespace

void runMenu() {
  for (int entry = 1; chooseScreen(entry);) {
    openAndReport(catalogue()[entry - 1]);
    takeDownDialogs();
  }
}

}  // namespace host
