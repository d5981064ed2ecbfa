// The language in which the suite and its services speak to the user.
#pragma once

#include "basis/B_String.h"

class ILanguageSettings {
 public:
  B_String GetLanguageCode() const;
};

ILanguageSettings* ZGetLanguageSettings();
