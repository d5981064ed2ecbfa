// The fixture of the tests that need a user file. MEIER is logged in at station AV-01.
#pragma once

#include <algorithm>

#include "Z6Hi/common/context.h"
#include "platform/services/programs.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {

struct User {
  B_String code;
  B_String name{};
  B_String inProgram = u"1";
  B_String station = u"AV-01";
  B_String password{};
  B_String flags{};
  short number = 0;

  // The record as it is stored, built without the library's help.
  B_String image() const;
};

class UserFileTest : public LibraryTest {
 protected:
  UserFileTest() {
    area(Area::userCode) = u"MEIER";
    area(Area::station) = u"AV-01 ";
    platform::setProgramDirectory(fileNamed("../programme"));
  }

  B_String& area(Area entry) { return context().GetBereichS()(static_cast<int>(entry)); }

  static std::vector<B_String> imagesOf(const std::vector<User>& users) {
    std::vector<B_String> images(users.size());
    std::ranges::transform(users, images.begin(), &User::image);
    return images;
  }

  void givenUsers(const std::vector<User>& users) const {
    givenKeyedFile("PROFIL0.INT", {"1-12"}, imagesOf(users));
  }

  // A program that notes its name and its arguments.
  void givenProgram(const std::string& name) const;
  // Waits for the programs that were started and returns their notes, as "name[argument]".
  std::string programsRun() const;
};

}  // namespace z6hi
