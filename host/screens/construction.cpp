#include "Z6Hi/construction/HIKANTEL.h"
#include "Z6Hi/construction/HIKNTFOR.h"
#include "host/catalogue.h"

namespace host {
namespace {

using namespace z6hi;

Results timberNumbers() {
  B_String key;
  B_Array<B_String> result(1, 1);
  B_String stockBlock;
  P_hikantel(6, 9, key, result, 0, stockBlock);
  return {{"number", result(1)}, {"key", key}};
}

Results timberForms() {
  B_String key;
  B_Array<B_String> result(1, 2);
  P_hikntfor(17, 6, key, result);
  return {{"code", result(1)}, {"text", result(2)}, {"key", key}};
}

}  // namespace

Screens constructionScreens() {
  return {
      {"P_hikantel", "Kantelnummern", timberNumbers},
      {"P_hikntfor", "Kantelformen", timberForms},
  };
}

}  // namespace host
