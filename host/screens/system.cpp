#include "host/catalogue.h"

namespace host {

Screens systemScreens() { return {}; }

}  // namespace host
