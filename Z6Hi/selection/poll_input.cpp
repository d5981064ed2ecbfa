#include "Z6Hi/selection/poll_input.h"

#include "Z6Hi/common/context.h"
#include "platform/screen/ZLayer.h"

namespace z6hi {

B_String pollInput(short& mouseX, short& mouseY) {
  ZLayer& layer = activeLayer();
  B_String key = layer.Inkey();
  if (context().GetMouseAktivI() == 0) return key;

  short button = 0;
  layer.MouseButtonPos(button, mouseX, mouseY);
  if (button != 1 && button != 2) return key;
  for (short released = 0; released <= 0;) {
    layer.MouseButtonLos(static_cast<short>(button - 1), released);
  }
  return button == 1 ? u"M1" : u"M2";
}

}  // namespace z6hi
