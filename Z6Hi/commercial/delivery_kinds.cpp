/*
 * Shows the four delivery kinds in a one-page list, each as a number and a text from the
 * resources, and returns the number of the chosen one as text.
 */
#include "Z6Hi/commercial/delivery_kinds.h"

#include "Z6Hi/common/ListDialog.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"

namespace z6hi {
namespace {

// The resource keys of the kinds 1 to 4.
constexpr const char16_t* kKinds[] = {
    u"KBEZUG_MONTIERT_FERTIGUNG",
    u"KBEZUG_MONTIERT_EIGEN_BAUSTELLE",
    u"KBEZUG_MONTIERT_FREMD_BAUSTELLE",
    u"KBEZUG_LOSE_MITGELIEFERT",
};

}  // namespace

void P_ChooseLieferart(const short& x, const short& y, B_String& key, B_String& result) {
  const ErrorLine line{403067000};
  B_set_errorline(1000);
  // The row count follows the size of `kKinds`, and the position of a key there decides the number
  // the caller receives, so reordering the keys changes what a number means.
  ListDialog dialog(
      {.columns = {{u"", 2, 1}, {u"", 30, 30}}, .rows = std::size(kKinds), .singlePage = true});
  B_String title;
  gosub(29000, [&] { title = resourceText(u"KBEZUG_AUSWAHL_LIEFERART"); });
  gosub(10100, [&] {
    dialog.open(x, y, title);
    for (int row = 1; row <= dialog.rows; ++row) {
      dialog.setRow(row, {digitsOf(row), resourceText(kKinds[row - 1])});
    }
    dialog.writeFullPage();
    if (dialog.run(key)) result = dialog.cursorCell(1);
  });
}

}  // namespace z6hi
