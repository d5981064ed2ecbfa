#include "Z6Hi/common/KeyedFile.h"

namespace z6hi {

short KeyedFile::open(const B_String& path) {
  close();
  block_ = B_Space(btr::kPositionBlockLength);
  openedHere_ = true;
  B_String name = path;
  return P_btrvfar(btr::kOpen, block_, {}, name, 0).status;
}

void KeyedFile::close() {
  if (!openedHere_) return;
  openedHere_ = false;
  closeKeyedFile(block_);
}

short KeyedFile::read(short operation, Buffer record, B_String& key, short keyNumber) {
  const auto [status, length] = P_btrvfar(operation, block_, record, key, keyNumber);
  if (length > 0) fillWithText(record.subspan(length), {});
  return status;
}

short KeyedFile::getPosition(B_String& position) {
  position = B_Space(btr::kPositionLength);
  B_String noKey;
  return read(btr::kGetPosition, bufferOf(position), noKey);
}

B_String KeyedFile::position() {
  B_String position;
  getPosition(position);
  return position;
}

short KeyedFile::readAt(const B_String& position, Buffer record, B_String& key, short keyNumber) {
  fillWithText(record, position);
  return read(btr::kGetDirect, record, key, keyNumber);
}

void closeKeyedFile(B_String& positionBlock) {
  B_String noKey;
  P_btrvfar(btr::kClose, positionBlock, {}, noKey, 0);
}

}  // namespace z6hi
