// The folder index: the names of many folders, kept for lookups. For use inside the platform only,
// which runs on one thread: nothing here takes a mutex.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/paths/ChangeNotices.h"
#include "platform/paths/FolderNames.h"
#include "platform/paths/FolderStatus.h"
#include "platform/paths/paths.h"

namespace platform {

class DirectoryReader;

// One kept folder.
struct KeptFolder {
  std::vector<std::string> paths;  // that named the folder when they were last asked about
  // At the reading, and for a folder kept by notices at its last lookup since.
  FolderStatus status;
  std::int64_t statusTime = 0;  // `nanosecondsNow` right before that status was taken
  int watch = -1;               // of the change notices; -1 for a folder kept by its stamps
  // False once notices were lost, until a lookup proves the names by the stamps.
  bool isProven = true;
  std::uint32_t noticesSinceLookup = 0;
  bool wasAskedAgain = false;  // since the lookup that read it
  // Names that were noticed renamed away and that are still among the names, since another change
  // may have brought them back: an exchange of two names is noticed as two renames away and two
  // back.
  std::vector<std::string> unconfirmedRemovals;
  FolderNames names;
};

// The kept folders of the process, which `resolvePath` answers from.
//
// A lookup first takes a status of the folder's path (`stat`), then the notices queued since the
// last lookup, and answers from the kept names where the path still names the kept folder: the same
// device and inode for a folder kept by notices, the same stamps besides for one kept by stamps.
// The status sees what the path names at the call, through every rename, link, mount or unmount
// above the folder. It is taken before the notices because a watched folder that is deleted and
// freed ends its watch with a notice before its inode can be given to a new folder; so a folder
// that a status shows as the kept one, with no such notice behind it, is the kept one. How each
// file system is kept is stated in platform/paths/file_systems.h; a folder kept by stamps is kept
// only where they lay clearly before its reading (`FolderStatus::isSettledAt`).
//
// A deletion that a notice reports is applied at once, but a rename away is confirmed with the
// system (`fstatat`) before it changes an answer: at the next lookup of a name of the same upper
// case, or once a folder has `kMostUnconfirmed`. A removal that the system neither confirms nor
// denies, as to a user who may read the folder but not search it, stays unconfirmed, and the folder
// is read again.
//
// Bounds. The names of up to `kMostFolders` folders are kept, `kMostNames` in all, and a kept name
// costs some tens of bytes. Past the bounds the least recently used folder goes. Once they are
// reached, a folder that is not kept is kept at one lookup in `kAdmission`; one that went lately at
// one in `kReadmission`, unless it had been asked for again before it went and the folder that
// would go for it has not: then at once. At the other lookups it is read and compared name by name
// without being kept or watched, at about what reading it costs. So a round over a few more
// folders than are kept keeps most of them, a round over many more (the bench takes 10,000) costs
// about what reading each would, and work that moves on to other folders, or back to those it
// used, has them kept within a round or two. One folder is kept once however its path is written,
// under its last `kMostPaths` paths.
//
// Other folders. All notices come through one queue, which each lookup takes, so a folder that
// others change far more often than this process asks about it would make every lookup pay for its
// notices. One that gets more than `kMostUnaskedNotices` between two lookups of it gives up its
// watch for a pause (`Paused`), and is kept by its stamps meanwhile. When the queue runs over
// (`max_queued_events`), a folder kept by notices whose stamps have not moved since a status that
// lay clearly after its last change stays; any other is read again at its next lookup.
//
// Invariants, which `faults` checks against the structure and against the file system:
// - Each kept folder stands under each of its paths in `byPath_`, and under its watch in
//   `byWatch_` when it has one; nothing else stands there. Its watch is a live watch of the
//   notifier, and the notifier has no other.
// - `names_` is the sum of the folders' names, and no larger than `kMostNames` unless one folder
//   alone holds more; there are at most `kMostFolders` folders, each under at most `kMostPaths`
//   paths, which are plain (`plainFolder`).
// - Once the queued notices are taken, a folder that its path still names holds every name that it
//   has on disk, and no other name than those, apart from unconfirmed removals.
//
// Made on first use and never destroyed, since a process may end at any moment. In a child made
// with `fork` it starts afresh without touching the parent's notifier (see ChangeNotices.h); a
// child made by a bare `clone` or `_Fork`, which skip the handlers of `pthread_atfork`, must not
// look up names.
class KeptFolders {
 public:
  static KeptFolders& ofThisProcess();

  // The entry that `name` stands for in the folder whose plain path is `folder`, with whether it
  // is known to be missing; nothing when that path names no folder.
  std::optional<ResolvedPath> lookUp(const std::string& folder, std::string_view name);

  // The invariants above that do not hold now, one line each. Each folder whose notices were lost
  // is proven or dropped first, as a lookup would.
  std::vector<std::string> faults();

 private:
  using Entry = std::list<KeptFolder>::iterator;

  // Enough for 64 folders of a thousand files and one of a hundred thousand.
  static constexpr std::size_t kMostNames = 200'000;
  static constexpr std::size_t kMostFolders = 1000;
  // Paths of one folder through links or "..", which its text alone cannot make one.
  static constexpr std::size_t kMostPaths = 4;
  static constexpr std::size_t kMostUnconfirmed = 64;
  static constexpr std::uint32_t kReadmission = 32;
  static constexpr std::uint32_t kAdmission = 2;
  static constexpr std::uint32_t kMostUnaskedNotices = 256;

  // The last 16 folders that gave up their watch, by a hash of their path, with their pause: a
  // second, and twice the one before for a folder that gives it up again, up to a minute.
  class Paused {
   public:
    void pause(std::string_view path, std::int64_t time);
    bool holds(std::string_view path, std::int64_t time) const;

   private:
    struct Folder {
      std::size_t hash = 0;
      std::int64_t until = 0;
      std::int64_t length = 0;  // of the pause, in nanoseconds
    };
    std::array<Folder, 16> folders_{};
  };

  // Folders that went within the last 65,536 lookups, by a hash of their path, in a table that
  // forgets on collision, with whether each had been asked for again. It takes its 256 KiB once a
  // folder goes.
  class DroppedLately {
   public:
    // `lookups` counts the lookups so far.
    void remember(std::string_view path, bool wasAskedAgain, std::uint64_t lookups);
    // Whether the folder had been asked for again; nothing when it did not go lately.
    std::optional<bool> find(std::string_view path, std::uint64_t lookups) const;

   private:
    static constexpr std::uint32_t kAskedAgain = 1U << 15;
    static constexpr std::uint32_t kTimes = kAskedAgain - 1;
    static std::uint32_t tagOf(std::size_t hash) {
      return static_cast<std::uint32_t>(hash >> 48) << 16;
    }

    std::vector<std::uint32_t> slots_;
  };

  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };

  // The kept folder that the path `folder` names now, once the notices queued so far are applied,
  // and proven as the comment of the class says; null when none is kept, and the kept one is
  // dropped when the path names another or the proof fails.
  KeptFolder* proven(const std::string& folder);
  // The answer from the kept names; nothing when a removal that could change it cannot be
  // confirmed through `folder`.
  std::optional<ResolvedPath> answerFromKept(KeptFolder& kept, const std::string& folder,
                                             std::string_view name);
  // Whether the kept names are current, by the notices or else by `seen`, a status of the folder.
  static bool isCurrent(const KeptFolder& kept, const FolderStatus& seen);
  bool mayKeep(const std::string& folder);
  // `opened` is the folder that `folder` names, and `status` its status, taken at `statusTime`.
  std::optional<ResolvedPath> readAndKeep(DirectoryReader& opened, const std::string& folder,
                                          std::string_view name, const FolderStatus& status,
                                          std::int64_t statusTime);
  // Reads the open folder for `name` alone, as a program without an index would.
  static ResolvedPath readWithoutKeeping(DirectoryReader& opened, const std::string& folder,
                                         std::string_view name);
  void takeNotices();
  void apply(const ChangeNotices::Notice& notice);
  // Asks the system about each unconfirmed removal, through the path `folder`; false when that no
  // longer names the folder, or when the system leaves a removal unconfirmed.
  bool confirmRemovals(KeptFolder& kept, const std::string& folder);
  void drop(Entry entry);
  void keepWithinBounds();
  void forgetAll();
  void checkNames(const std::string& path, std::vector<std::string>& faults);
  void checkStructure(std::vector<std::string>& faults) const;

  ChangeNotices notices_;
  std::list<KeptFolder> recent_;  // the one used last in front
  std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> byPath_;
  std::unordered_map<int, Entry> byWatch_;
  std::size_t names_ = 0;
  Paused paused_;
  DroppedLately droppedLately_;
  std::uint64_t lookups_ = 0;
  std::uint32_t readmissionsAsked_ = 0;
  std::uint32_t admissionsAsked_ = 0;
};

}  // namespace platform
