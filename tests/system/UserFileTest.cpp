/*
 * Builds the bytes of a user record from its fields, writes small shell scripts that note how they
 * were called, and collects those notes.
 */
#include "tests/system/UserFileTest.h"

#include <sys/wait.h>

#include "basis/B_Char.h"

namespace z6hi {

B_String User::image() const {
  const auto codesOf = [](B_String text) {
    std::ranges::transform(text.chars(), text.chars().begin(), basis::codeOf);
    return text;
  };
  B_String key;
  // The code comes first as six 16-bit numbers, 12 bytes in all, which form the key at 1-12 of the
  // keyed file; its encoded text follows.
  for (int i = 1; i <= 6; ++i) key += B_mkiS(static_cast<short>(code.padded(6).midB(i).asc()));
  return key + codesOf(code.padded(6)) + codesOf(password.padded(8)) + name.padded(20) +
         inProgram.padded(1) + flags.padded(101) + textOf(bufferOf(number)) + station.padded(6) +
         B_Repeat(30, '~');
}

void UserFileTest::givenProgram(const std::string& name) const {
  givenFile("../programme/" + name,
            "#!/bin/sh\n{ printf %s \"${0##*/}\"; for a; do printf '[%s]' \"$a\"; done; }"
            " >>\"${0%/*}/notes\"\n");
  std::filesystem::permissions(fileNamed("../programme/" + name),
                               std::filesystem::perms::owner_all);
}

std::string UserFileTest::programsRun() const {
  // wait fails once no child is left, so the notes are complete when they are read.
  while (::wait(nullptr) > 0) {
  }
  std::string notes = contentOf(fileNamed("../programme/notes"));
  std::filesystem::remove(fileNamed("../programme/notes"));
  return notes;
}

}  // namespace z6hi
