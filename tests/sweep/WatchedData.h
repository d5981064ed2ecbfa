#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "tests/support/TemporaryDirectory.h"

namespace z6hi {

// A private copy of the sample data that knows which of its files were opened or changed.
class WatchedData {
 public:
  WatchedData();
  ~WatchedData();

  const std::filesystem::path& path() const { return directory_.path(); }

  // Takes the files as they are now for the state that must not change.
  void accept();
  // Both since `accept`, with names relative to the directory.
  std::set<std::string> openedFiles();
  std::set<std::string> changedFiles();

 private:
  void readEvents();

  int watcher_;  // made first, so that a refused one leaves nothing behind
  TemporaryDirectory directory_;
  std::map<int, std::filesystem::path> folders_;  // by their watch
  std::map<std::string, std::string> accepted_;   // the content of each file
  std::set<std::string> opened_;
  std::set<std::string> touched_;
};

}  // namespace z6hi
