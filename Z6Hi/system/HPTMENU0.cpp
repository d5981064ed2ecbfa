/*
 * Carries the traffic with the user file to the record manager through P_btrvfar: one procedure
 * opens and closes, the other works on records, and the short helpers wrap both for callers that
 * want the status as a result. The caller's position block links the calls, so the string used for
 * the open must go to the later ones up to the close.
 */
#include "Z6Hi/system/HPTMENU0.h"

#include "Z6Hi/common/guards.h"
#include "basis/B_Char.h"
#include "platform/records/record_manager.h"
#include "platform/runtime/conversions.h"

namespace z6hi {

void P_profilininit(short& operation, short& status, B_String& positionBlock,
                    const benutzerges& /*unused*/) {
  constexpr short kAlsoOpen = -99;
  const ErrorLine line{403082080};
  if (operation == kAlsoOpen) operation = btr::kOpen;
  // Only an open starts with a blank block; a close needs the one that the open left.
  if (operation == btr::kOpen) positionBlock = B_Space(btr::kPositionBlockLength);
  B_String path = masterDataPath(u"PROFIL0.INT") + B_Chr(0);
  status = P_btrvfar(operation, positionBlock, {}, path, 0).status;
}

void P_profilintbearbeiten(const short& operation, short& status, B_String& positionBlock,
                           benutzerges& record) {
  const ErrorLine line{403082090};
  const bool deletes = operation == btr::kDelete;
  // A delete sends neither key nor buffer, so it takes the record that an earlier call on this
  // position block made current.
  B_String key = deletes ? B_String() : record.key.str();
  const Buffer buffer = deletes ? Buffer() : bufferOf(record);
  status = P_btrvfar(operation, positionBlock, buffer, key, 0).status;
}

short openUserFile(B_String& positionBlock) {
  short operation = btr::kOpen;
  short status = 0;
  P_profilininit(operation, status, positionBlock, {});
  return status;
}

void closeUserFile(B_String& positionBlock) {
  short operation = btr::kClose;
  short status = 0;
  P_profilininit(operation, status, positionBlock, {});
}

short accessUser(short operation, B_String& positionBlock, benutzerges& record) {
  short status = 0;
  P_profilintbearbeiten(operation, status, positionBlock, record);
  return status;
}

B_String keyImageOf(const B_String& text) {
  B_String image;
  for (const char16_t character : text.view()) {
    // Two characters for each one: a code of 6 gives the 12 of the key field, a shorter one must
    // be padded first.
    image += B_mkiS(static_cast<short>(basis::codeOf(character)));
  }
  return image;
}

}  // namespace z6hi
