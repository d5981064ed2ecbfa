// The user file PROFIL0.INT: its record, its key, and the two procedures that reach it.
#pragma once

#include "Z6Hi/common/export.h"
#include "basis/B_FixString.h"
#include "basis/B_TxD_Array.h"

namespace z6hi {

inline constexpr int kUserCodeLength = 6;

// One user. Code and password hold one character code in each short.
struct benutzerges {
  B_FixString<2 * kUserCodeLength> key;  // key 0
  B_TxD_Array<short, 1, kUserCodeLength> code;
  B_TxD_Array<short, 1, 8> password;
  B_FixString<20> name;
  B_FixString<1> inProgram;  // any digit but "0" while the user is logged in
  B_TxD_Array<B_FixString<1>, 0, 100> flags;
  short number = 0;
  B_FixString<6> station;  // where the user logged in
  B_FixString<30> spare;
};
static_assert(sizeof(benutzerges) == 370);

// Opens (`operation` 0, or -99, which becomes 0) or closes (1) the file.
Z6HI_EXPORT void P_profilininit(short& operation, short& status, B_String& positionBlock,
                                const benutzerges& unused);

// Runs any other operation of the record manager on `record`, whose key field is the key.
Z6HI_EXPORT void P_profilintbearbeiten(const short& operation, short& status,
                                       B_String& positionBlock, benutzerges& record);

// The same two procedures as the library calls them; a result is the record manager's status.
short openUserFile(B_String& positionBlock);
void closeUserFile(B_String& positionBlock);
short accessUser(short operation, B_String& positionBlock, benutzerges& record);

// The image of each character's code. That of a user code at its full length is the user's key.
B_String keyImageOf(const B_String& text);

// The user file, open for as long as the handle lives, provided that `status` is 0.
struct UserFile {
  UserFile() = default;
  UserFile(const UserFile&) = delete;
  UserFile& operator=(const UserFile&) = delete;
  ~UserFile() {
    if (status == 0) closeUserFile(positionBlock);
  }

  B_String positionBlock;
  const short status = openUserFile(positionBlock);
};

}  // namespace z6hi
