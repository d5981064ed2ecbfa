// A host of one's own, cut down to one call. The script stands in for a window. The build names
// the sample data and the texts by their full paths, so that it runs from any directory.
#include <iostream>

#include "Z6Hi/selection/HIPRFFLS.h"
#include "platform/Platform.h"
#include "platform/runtime/code_page.h"
#include "platform/screen/Script.h"

int main() {
  platform::Script user;
  user.add("pgdn down enter");
  const platform::Platform suite(user, Z6HI_SAMPLE_DATA, Z6HI_TEXTS);

  short x = 100, y = 50, flag = 0;
  const short rows = 14, cursorColumn = 1;
  const B_String chosen = z6hi::F_f1fs_holz(u"IV68", u"V", u"", x, y, rows, cursorColumn, flag);
  std::cout << platform::toUtf8(chosen) << '\n';  // SCHWING
}
