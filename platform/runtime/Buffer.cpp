/*
 * Copies characters between raw buffers and strings, without conversion.
 */
#include "platform/runtime/Buffer.h"

namespace {

// Rounds down: 7 bytes give 3.
int charactersIn(ConstBuffer buffer) { return static_cast<int>(buffer.size() / sizeof(char16_t)); }

}  // namespace

B_String textOf(ConstBuffer buffer) {
  B_String text = B_Space(charactersIn(buffer));
  copyWhatFits(buffer, bufferOf(text));
  return text;
}

void fillWithText(Buffer buffer, const B_String& text) {
  // Padding first lets blanks overwrite the buffer's old content.
  const B_String fitted = text.padded(charactersIn(buffer));
  copyWhatFits(bufferOf(fitted), buffer);
}
