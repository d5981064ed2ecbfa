/*
 * Seeks the first key after the main key of a code and accepts it when kind and code still match.
 */
#include "Z6Hi/profiles/table_check.h"

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/profile_records.h"

namespace z6hi {

short F_prf_vgtabelle(const B_String& fileName, const B_String& code) {
  constexpr short kTableKind = 157;
  constexpr Field kKindAndCode{1, 13};

  KeyedFile file;
  if (const short status = file.open(fileName); status != btr::kOk) return status;
  const B_String mainKey = profilsatz::mainKey(kTableKind, code.lTrim());
  B_String key = mainKey;
  B_FixString<46> unread;
  // Strictly greater passes over the main key itself; the comparison below needs the found key in
  // `key`.
  const short status = file.read(btr::kGetGreater + btr::kKeyOnly, bufferOf(unread), key);
  return status == btr::kOk && key[kKindAndCode] == mainKey[kKindAndCode] ? 0 : -1;
}

}  // namespace z6hi
