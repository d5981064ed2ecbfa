#include "Z6Hi/system/HIPRGST0.h"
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

Results protocol() {
  B_String key;
  P_hiprgst0(1, 3, key);
  return {{"key", key}};
}

}  // namespace

Screens systemScreens() {
  return {
      {"P_hiprgst0", "Protokoll der Programmläufe", protocol},
      {"P_hivz0", "Arbeitsplätze", workstations},
  };
}

}  // namespace host
