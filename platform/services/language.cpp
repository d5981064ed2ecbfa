#include "platform/services/language.h"

// The texts of this platform exist in German only.
B_String ILanguageSettings::GetLanguageCode() const { return u"de"; }

ILanguageSettings* ZGetLanguageSettings() {
  static ILanguageSettings settings;
  return &settings;
}
