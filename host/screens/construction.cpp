#include "host/catalogue.h"

namespace host {

Screens constructionScreens() { return {}; }

}  // namespace host
