// The change counter of a SQLite file, read without a system call. For use inside the platform
// only.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// SQLite keeps a change counter at offset 24 of the file's header and, with a rollback journal,
// raises it in every commit that changes the file, writing page 1 before any other page of the
// commit. So a counter that reads the same at two moments means that no commit ended between them,
// by any connection of any process. It is read here through a shared mapping of the file's first
// page (`mmap`, `MAP_SHARED`), which shows at once what other processes write: no system call and
// no lock, unlike `PRAGMA data_version` or `SQLITE_FCNTL_DATA_VERSION`, which are new only once a
// read has taken SQLite's lock again.
//
// A counter tells nothing, and `now` gives none, where the file cannot be mapped, where kViews
// counters are in use already, and in WAL mode (byte 18 of the header is 2), whose commits need not
// raise it. A file that another program cuts below its first page leaves the page without data: the
// fault that a look at it raises (`SIGBUS`) puts a page of zeros in its place, which tells nothing
// either; a fault elsewhere goes on to the handler that was in place before the first counter was
// made. A handler installed later that does not hand such faults on takes that protection away.
//
// The mapping holds the open file of the descriptor that it was made from until the counter ends,
// and a child made with fork inherits it; it takes no lock (see Descriptor.h). Not for threads.
class ChangeCounter {
 public:
  static constexpr int kViews = 4096;

  ChangeCounter() = default;
  // Maps the first page of the file that `fd` is open on, for reading.
  explicit ChangeCounter(int fd);
  ChangeCounter(const ChangeCounter&) = delete;
  ChangeCounter& operator=(const ChangeCounter&) = delete;
  ~ChangeCounter();

  std::optional<std::uint32_t> now() const;

 private:
  const unsigned char* page_ = nullptr;
};

}  // namespace platform
