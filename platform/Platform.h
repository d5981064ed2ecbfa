// The platform as a host sets it up: one object that must outlive every call into the library.
#pragma once

#include <filesystem>
#include <string>

#include "platform/context/Z_Global.h"
#include "platform/screen/ZLayer.h"

namespace platform {

class Platform {
 public:
  // The data areas become `dataDirectory` itself (1) and its folders "stamm" (3, master data),
  // "bild" (4, screen snapshots) and "firma" (6, the company's files).
  Platform(Terminal& terminal, const std::filesystem::path& dataDirectory,
           const std::filesystem::path& textDirectory);
  // Closes what is still open and forgets the texts, services and planned faults.
  ~Platform();

  Z_Global& context() { return context_; }
  ZLayer& layer() { return layer_; }

  // What a finished call should not have left behind, in words; empty when all is in order.
  std::string leftovers();

 private:
  ZLayer layer_;
  Z_Global context_;
};

}  // namespace platform
