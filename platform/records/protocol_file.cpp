#include "platform/records/protocol_file.h"

#include "platform/context/Z_Global.h"
#include "platform/records/record_manager.h"

namespace {

constexpr int kMasterDataArea = 3;

// It needs no reset: a block that outlives its file is stale, and so harmless.
B_String positionBlock;

}  // namespace

short P_prgstan0_oeffnen() {
  P_prgstan0_close();
  B_String path = Z_Global::GetActive()->GetBereichS()(kMasterDataArea) + u"PRGSTAND.DAT";
  return P_btrvfar(btr::kOpen, positionBlock, {}, path, 0).status;
}

short P_prgstan0_lesen(short operation, B_String& key, short keyNumber, Buffer record) {
  const auto [status, length] = P_btrvfar(operation, positionBlock, record, key, keyNumber);
  if (length > 0 && operation != btr::kGetPosition) fillWithText(record.subspan(length), {});
  return status;
}

void P_prgstan0_close() {
  B_String noKey;
  P_btrvfar(btr::kClose, positionBlock, {}, noKey, 0);
}
