#include "host/catalogue.h"

namespace host {

Screens profileScreens() { return {}; }

}  // namespace host
