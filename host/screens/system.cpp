#include "Z6Hi/system/workstation_choice.h"
#include "host/catalogue.h"

namespace host {
namespace {

using namespace z6hi;

Results workstations() {
  B_String key;
  B_String number;
  P_hivz0(0, 0, 0, key, number, 0);
  return {{"workstation", number}, {"key", key}};
}

}  // namespace

Screens systemScreens() {
  return {
      {"P_hivz0", "Arbeitsplätze", workstations},
  };
}

}  // namespace host
