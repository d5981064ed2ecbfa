#include "Z6Hi/commercial/HIWUT.h"
#include "host/catalogue.h"

namespace host {
namespace {

using namespace z6hi;

Results currencies() {
  B_Array<B_String> args(1, 2);
  B_String key;
  P_hiwut_hiwaehrung(6, 20, args, {}, key, 0, 0, 0);
  return {{"code", args(1)}, {"name", args(2)}, {"key", key}};
}

}  // namespace

Screens commercialScreens() {
  return {
      {"P_hiwut_hiwaehrung", "Währungen", currencies},
  };
}

}  // namespace host
