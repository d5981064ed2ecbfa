// The kept names of folders, against what the file system itself holds after each change. The
// index's invariants are stated in platform/paths/KeptFolders.h; `keptFolderFaults` checks them.
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <malloc.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "platform/paths/FolderNames.h"
#include "platform/paths/paths.h"
#include "tests/support/LibraryTest.h"
#include "tests/support/processes.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Runs once, right before the next watch of a folder is asked for.
std::function<void()> beforeTheNextWatch;
// The watches asked for so far.
int watchesAsked = 0;

}  // namespace

// While set, every file system reads as a network one, whose folders are kept by their stamps.
bool isOnANetwork = false;

// Every question of the process about a file system passes here on its way to the system.
extern "C" int fstatfs(int fd, struct statfs* kind) noexcept {
  using FileSystemOf = int (*)(int, struct statfs*);
  static const auto system = reinterpret_cast<FileSystemOf>(::dlsym(RTLD_NEXT, "fstatfs"));
  const int result = system(fd, kind);
  if (result == 0 && isOnANetwork) kind->f_type = NFS_SUPER_MAGIC;
  return result;
}

// Every watch of the process passes here on its way to the system.
extern "C" int inotify_add_watch(int fd, const char* path, std::uint32_t mask) {
  using AddWatch = int (*)(int, const char*, std::uint32_t);
  static const auto system = reinterpret_cast<AddWatch>(::dlsym(RTLD_NEXT, "inotify_add_watch"));
  if (beforeTheNextWatch) std::exchange(beforeTheNextWatch, {})();
  ++watchesAsked;
  return system(fd, path, mask);
}

namespace z6hi {
namespace {

namespace fs = std::filesystem;

std::string upper(std::string name) {
  for (char& byte : name) byte = static_cast<char>(std::toupper(static_cast<unsigned char>(byte)));
  return name;
}

// Descriptors of the process that are notifiers.
std::vector<int> notifiers() {
  std::vector<int> found;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ignored;
    if (fs::read_symlink(entry.path(), ignored) == "anon_inode:inotify") {
      found.push_back(std::stoi(entry.path().filename()));
    }
  }
  return found;
}

// The inodes of the watches that the system holds for the process, one for each watch.
std::vector<ino_t> watchedInodes() {
  std::vector<ino_t> inodes;
  for (const int fd : notifiers()) {
    std::ifstream info("/proc/self/fdinfo/" + std::to_string(fd));
    for (std::string line; std::getline(info, line);) {
      if (line.starts_with("inotify wd:")) {
        inodes.push_back(std::stoull(line.substr(line.find(" ino:") + 5), nullptr, 16));
      }
    }
  }
  return inodes;
}

int watchesHeld() { return static_cast<int>(watchedInodes().size()); }

// The bytes that the process holds on the heap.
std::int64_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
  return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 heap = ::mallinfo2();
  return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

// A mount namespace of the process's own, where it may mount and unmount without touching the
// machine's. False where the process may not.
bool hasOwnMounts() {
  static const bool has = ::unshare(CLONE_NEWNS) == 0 &&
                          ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return has;
}

class FolderIndex : public LibraryTest {
 protected:
  // What the file system itself says that `name` stands for, by reading each folder on the way:
  // the file's stored name, or "" when it is no file.
  std::string onDisk(const std::string& name) const {
    fs::path at = fileNamed("");
    for (const fs::path& component : fs::path(name)) {
      std::string found;
      std::error_code error;
      for (fs::directory_iterator entry(at, error), end; !error && entry != end;
           entry.increment(error)) {
        const std::string stored = entry->path().filename();
        if (stored == component.native()) {
          found = stored;
          break;
        }
        if (upper(stored) == upper(component) && (found.empty() || stored < found)) found = stored;
      }
      at /= found.empty() ? component.native() : found;
    }
    std::error_code ignored;
    return fs::is_regular_file(at, ignored) ? at.filename().native() : "";
  }

  std::function<void()> shell(const std::string& command) const {
    return [this, command] {
      if (std::system(("cd '" + fileNamed("").native() + "' && " + command).c_str()) != 0) {
        throw std::runtime_error(command);
      }
    };
  }
};

// Steps that make a kept folder's names, or the folder that its path names, other than they were.
// The changes are another process's; after each, the answers are checked against the file system,
// and so are the index's invariants. Folders are asked for as they are stored, as the suite asks.
TEST_F(FolderIndex, NeverAnswersOtherThanTheFileSystem) {
  const bool mounts = hasOwnMounts();
  const auto mountAt = [this](const std::string& folder) {
    return [this, folder] {
      if (::mount("none", fileNamed(folder).c_str(), "tmpfs", 0, nullptr) != 0) {
        throw std::runtime_error("no mount");
      }
    };
  };
  struct Step {
    std::function<void()> change;  // by the other process
    std::vector<std::string> asked;
    std::function<void()> here = {};  // by this process, before the lookups
  };
  const struct {
    std::string what;
    std::vector<std::string> files;
    std::vector<Step> steps;
    bool needsMounts = false;
  } cases[] = {
      {"two names exchanged, and two folders",
       {"x/F/X.DAT", "x/F/Y.DAT", "x/G/Z.DAT"},
       {{[] {}, {"x/F/x.dat", "x/F/y.dat"}},
        {[this] {
           ::renameat2(AT_FDCWD, fileNamed("x/F/X.DAT").c_str(), AT_FDCWD,
                       fileNamed("x/F/Y.DAT").c_str(), RENAME_EXCHANGE);
         },
         {"x/F/x.dat", "x/F/y.dat", "x/F/z.dat"}},
        {[this] {
           ::renameat2(AT_FDCWD, fileNamed("x/F").c_str(), AT_FDCWD, fileNamed("x/G").c_str(),
                       RENAME_EXCHANGE);
         },
         {"x/F/x.dat", "x/F/z.dat", "x/G/y.dat"}}}},
      {"a link in place of a folder above",
       {"l/a/b/c/", "l/o/b/c/DATA.BTR"},
       {{[] {}, {"l/a/b/c/data.btr"}},
        {shell("cd l && mv a z && ln -s z a"), {"l/a/b/c/data.btr"}},
        {shell("cd l && ln -s o tmp && mv -T tmp a"), {"l/a/b/c/data.btr", "l/z/b/c/data.btr"}},
        {shell("cd l && rm a && ln -s z a"), {"l/a/b/c/data.btr"}},
        {shell("cd l && rm a && ln -s o a"), {"l/a/b/c/data.btr"}}}},
      {"new folders in place of the folders above",
       {"n/a/b/c/K.DAT"},
       {{[] {}, {"n/a/b/c/k.dat"}},
        {shell("cd n && mkdir -p t/a/b && mv a/b/c t/a/b/c && mv a old && mv t/a a"),
         {"n/a/b/c/k.dat"}},
        {shell("cd n && mv a/b a/x && mkdir -p a/b/c/d && touch a/b/c/N.DAT"),
         {"n/a/b/c/k.dat", "n/a/b/c/n.dat", "n/a/x/c/k.dat"}}}},
      {"a folder deleted while another program stands in it, and made again",
       {"d/F/OLD.DAT"},
       {{[] {}, {"d/F/old.dat"}},
        {[this] {
           fs::current_path(fileNamed("d/F"));
           fs::remove(fileNamed("d/F/OLD.DAT"));
           fs::remove(fileNamed("d/F"));
           givenFile("d/F/NEW.DAT", "");
         },
         {"d/F/new.dat", "d/F/old.dat"}}}},
      {"a name renamed away and made again right before the folder is watched",
       {"w/P/X.DAT", "w/P/Q/W.DAT"},
       {{[] {}, {"w/P/Q/w.dat"}},
        {[] {},
         {"w/P/x.dat", "w/P/x2.dat"},
         [this] {
           beforeTheNextWatch = [this] {
             fs::rename(fileNamed("w/P/X.DAT"), fileNamed("w/P/X2.DAT"));
             givenFile("w/P/X.DAT", "");
           };
         }},
        {[] {}, {"w/P/x.dat", "w/P/x2.dat"}}}},
      {"many names made and deleted in a kept folder while another is looked up",
       {"c/A/K.DAT", "c/B/K.DAT"},
       {{[] {}, {"c/A/k.dat", "c/B/k.dat"}},
        {[this] {
           for (int number = 0; number < 1'000; ++number) {
             const std::string name = "c/A/T" + std::to_string(number) + ".TMP";
             givenFile(name, "");
             if (number % 10 != 0) fs::remove(fileNamed(name));
           }
         },
         {"c/B/k.dat", "c/B/t10.tmp", "c/A/t10.tmp", "c/A/t11.tmp", "c/A/k.dat"}}}},
      {"an unmount of a file system that stays mounted elsewhere",
       {"u/mp/DISK.DAT", "u/mp2/"},
       {{[] {}, {"u/mp/disk.dat"}},
        {[&, this] {
           mountAt("u/mp")();
           givenFile("u/mp/TMP.DAT", "");
           ::mount(fileNamed("u/mp").c_str(), fileNamed("u/mp2").c_str(), nullptr, MS_BIND,
                   nullptr);
         },
         {"u/mp/disk.dat", "u/mp/tmp.dat"}},
        {[this] { ::umount(fileNamed("u/mp").c_str()); }, {"u/mp/disk.dat", "u/mp/tmp.dat"}},
        {[this] { ::umount(fileNamed("u/mp2").c_str()); }, {"u/mp2/tmp.dat"}}},
       true},
      {"a mount over a folder above, and its unmount",
       {"m/a/b/c/K.DAT"},
       {{[] {}, {"m/a/b/c/k.dat"}},
        {[&, this] {
           mountAt("m/a")();
           givenFile("m/a/b/c/M.DAT", "");
         },
         {"m/a/b/c/k.dat", "m/a/b/c/m.dat"}},
        {[this] { ::umount(fileNamed("m/a").c_str()); }, {"m/a/b/c/k.dat", "m/a/b/c/m.dat"}}},
       true},
      {"changes in the layers beneath an overlay, and through it",
       {"o/l/sub/A.DAT", "o/l/only/B.DAT", "o/u/sub/U.DAT", "o/w/", "o/m/"},
       {{[this] {
           const std::string layers = "lowerdir=" + fileNamed("o/l").native() +
                                      ",upperdir=" + fileNamed("o/u").native() +
                                      ",workdir=" + fileNamed("o/w").native();
           if (::mount("none", fileNamed("o/m").c_str(), "overlay", 0, layers.c_str()) != 0) {
             throw std::runtime_error("no overlay");
           }
         },
         {"o/m/sub/a.dat", "o/m/sub/u.dat", "o/m/only/b.dat", "o/m/sub/y.dat", "o/m/only/n.dat"}},
        {shell(
             "touch o/l/only/N.DAT o/l/sub/N.DAT o/u/sub/V.DAT && mv o/l/sub/A.DAT o/l/sub/Y.DAT"),
         {"o/m/sub/a.dat", "o/m/sub/y.dat", "o/m/sub/n.dat", "o/m/sub/v.dat", "o/m/only/n.dat"}},
        {shell("touch o/m/sub/T.DAT && mv o/l/only/B.DAT o/l/only/C.DAT"),
         {"o/m/sub/t.dat", "o/m/only/b.dat", "o/m/only/c.dat", "o/m/sub/y.dat"}},
        {[this] { ::umount(fileNamed("o/m").c_str()); }, {"o/m/sub/y.dat"}}},
       true},
  };
  for (const auto& [what, files, steps, needsMounts] : cases) {
    if (needsMounts && !mounts) {
      std::fprintf(stderr, "not tried without the right to mount: %s\n", what.c_str());
      continue;
    }
    for (const std::string& file : files) {
      if (file.ends_with('/')) {
        fs::create_directories(fileNamed(file));
      } else {
        givenFile(file, "");
      }
    }
    std::vector<std::function<void()>> changes;
    for (const Step& step : steps) changes.push_back(step.change);
    OtherProcess other(changes);
    for (std::size_t number = 0; number < steps.size(); ++number) {
      const Step& step = steps[number];
      ASSERT_TRUE(other.takeStep()) << what << ", step " << number;
      if (step.here) step.here();
      for (const std::string& name : step.asked) {
        EXPECT_EQ(platform::toUtf8(B_dpath(pathOf(name))), onDisk(name))
            << what << ", step " << number << ": " << name;
      }
      EXPECT_THAT(platform::keptFolderFaults(), IsEmpty()) << what << ", step " << number;
    }
    EXPECT_TRUE(other.succeeded()) << what;
  }
}

// Rounds of random changes by another process: files made, deleted, renamed and exchanged, the two
// folders exchanged, a folder moved between them, deleted or made, and a link turned from one to
// the other. After each round every name is asked for.
TEST_F(FolderIndex, AgreesWithTheFileSystemAfterRandomChanges) {
  const std::vector<std::string> folders = {"r/A", "r/B", "r/A/S", "r/B/S", "r/L", "r/L/S"};
  for (const char* folder : {"r/A/S/", "r/B/"}) fs::create_directories(fileNamed(folder));
  fs::create_directory_symlink("A", fileNamed("r/L"));
  const auto change = [this, folders](unsigned seed) {
    std::mt19937 random(seed);
    const auto any = [&](const std::vector<std::string>& choices) {
      return choices[random() % choices.size()];
    };
    const auto filesNow = [&] {
      std::vector<std::string> files;
      for (const std::string& folder : folders) {
        std::error_code error;
        for (fs::directory_iterator entry(fileNamed(folder), error), end; !error && entry != end;
             entry.increment(error)) {
          if (entry->is_regular_file()) files.push_back(entry->path());
        }
      }
      return files;
    };
    const auto newName = [&] {
      std::string name = "F" + std::to_string(random() % 6) + ".DAT";
      if (random() % 2 == 0) name[0] = 'f';
      return fileNamed(any(folders) + "/" + name).native();
    };
    for (int count = 1 + static_cast<int>(random() % 4); count > 0; --count) {
      const std::vector<std::string> files = filesNow();
      std::error_code ignored;
      switch (files.empty() ? 0 : random() % 8) {
        case 0:
          std::ofstream(newName()) << ' ';
          break;
        case 1:
          fs::remove(any(files), ignored);
          break;
        case 2:
          fs::rename(any(files), newName(), ignored);
          break;
        case 3:
          ::renameat2(AT_FDCWD, any(files).c_str(), AT_FDCWD, any(files).c_str(), RENAME_EXCHANGE);
          break;
        case 4:
          ::renameat2(AT_FDCWD, fileNamed("r/A").c_str(), AT_FDCWD, fileNamed("r/B").c_str(),
                      RENAME_EXCHANGE);
          break;
        case 5:
          fs::rename(fileNamed(any({"r/A/S", "r/B/S"})), fileNamed(any({"r/A/S", "r/B/S"})),
                     ignored);
          break;
        case 6:
          fs::remove(fileNamed("r/L"), ignored);
          fs::create_directory_symlink(any({"A", "B"}), fileNamed("r/L"), ignored);
          break;
        default:
          const fs::path folder = fileNamed(any({"r/A/S", "r/B/S"}));
          if (!fs::remove(folder, ignored)) fs::create_directory(folder, ignored);
      }
    }
  };
  const auto askEveryName = [&](const std::string& when) {
    for (const std::string& folder : folders) {
      for (int number = 0; number < 6; ++number) {
        const std::string name = folder + "/f" + std::to_string(number) + ".dat";
        ASSERT_EQ(platform::toUtf8(B_dpath(pathOf(name))), onDisk(name)) << when << ": " << name;
      }
    }
  };
  constexpr unsigned kRounds = 2000;
  std::vector<std::function<void()>> rounds;
  for (unsigned round = 0; round < kRounds; ++round) rounds.push_back([=] { change(round); });
  OtherProcess other(rounds);
  for (unsigned round = 0; round < kRounds; ++round) {
    ASSERT_TRUE(other.takeStep()) << "round " << round;
    askEveryName("round " + std::to_string(round));
  }
  EXPECT_TRUE(other.succeeded());
  EXPECT_THAT(platform::keptFolderFaults(), IsEmpty());

  // The same changes without a pause, while the names are asked for; once they stop, every answer
  // is the file system's again.
  std::array<int, 2> stop{};
  ASSERT_EQ(::pipe(stop.data()), 0);
  ChildProcess storm([&] {
    ::close(stop[1]);
    pollfd stopped{stop[0], POLLIN, 0};
    for (unsigned round = kRounds; ::poll(&stopped, 1, 0) == 0; ++round) change(round);
    return true;
  });
  ::close(stop[0]);
  for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
       std::chrono::steady_clock::now() < end;) {
    for (const std::string& folder : folders) B_dpath(pathOf(folder + "/f1.dat"));
  }
  ::close(stop[1]);
  EXPECT_TRUE(storm.succeeded());
  askEveryName("after the storm");
  EXPECT_THAT(platform::keptFolderFaults(), IsEmpty());
}

// Names as the suite writes them, whatever other bytes stand beside them: the control codes that
// the code page shows as ▲ and ▼ find the names stored with either, and a zero inside a name finds
// no file, not even one whose name differs there only in a character that the code page lacks.
TEST_F(FolderIndex, FoldsEveryNameOneWay) {
  using namespace std::string_literals;
  const struct {
    std::vector<std::string> stored;
    std::u16string asked;
    std::u16string found;
  } cases[] = {
      {{"\x1E.dat"}, u"\x1E.DAT", u"\x1E.dat"},  {{"\u25B2x.DAT"}, u"\x1EX.dat", u"\x1Ex.DAT"},
      {{"\x1F/X.DAT"}, u"\x1F/x.dat", u"X.DAT"}, {{"A\u20ACB.DAT", "A.DAT"}, u"A\0B.DAT"s, u""},
      {{"A?B.DAT"}, u"a\0b.dat"s, u""},
  };
  for (std::size_t number = 0; number < std::size(cases); ++number) {
    const std::string folder = "f" + std::to_string(number) + "/";
    for (const std::string& name : cases[number].stored) givenFile(folder + name, "");
    const B_String asked = pathOf(folder) + B_String(cases[number].asked);
    EXPECT_EQ(B_dpath(asked), B_String(cases[number].found)) << number;
    EXPECT_EQ(platform::lookUpPath(asked).isMissing, cases[number].found.empty()) << number;
  }
  EXPECT_THAT(platform::keptFolderFaults(), IsEmpty());
}

// One folder asked for under many spellings of its path, plain ones and some through "..", is kept
// once: each answer is right, and the heap does not grow with the spellings.
TEST_F(FolderIndex, KeepsAFolderOnceHoweverItsPathIsWritten) {
  givenFile("p/F/WUT.DAT", "");
  for (const char* below : {"p/F/S/", "p/F/T/"}) fs::create_directories(fileNamed(below));
  // A token for each bit of the number: the same folder spelt in 2^16 ways.
  const auto spelling = [this](unsigned number, const char* one, const char* zero) {
    B_String path = pathOf("p/F");
    for (int bit = 0; bit < 16; ++bit) path += platform::fromUtf8(number >> bit & 1 ? one : zero);
    return path + u"/wut.dat";
  };
  ASSERT_EQ(B_dpath(spelling(0, "/.", "/")), u"WUT.DAT");
  const std::int64_t before = heapInUse();
  for (unsigned number = 0; number < 20'000; ++number) {
    ASSERT_EQ(B_dpath(spelling(number, "/.", "/")), u"WUT.DAT") << number;
    ASSERT_EQ(B_dpath(spelling(number, "/S/..", "/T/..")), u"WUT.DAT") << number;
  }
  EXPECT_LT(heapInUse() - before, 1 << 20);
  EXPECT_THAT(platform::keptFolderFaults(), IsEmpty());
}

// A user who may read a folder but not search it (mode 0744) learns of a removal, but the system
// will not confirm it to him (`fstatat` fails with EACCES): the name must not stay.
TEST_F(FolderIndex, KeepsNoNameWhoseRemovalTheSystemWillNotConfirm) {
  constexpr uid_t kNobody = 65534;
  if (::geteuid() != 0) GTEST_SKIP() << "not tried without the right to change the user";
  givenFile("s/F/NAME", "");
  givenFile("s/F/name", "");
  for (const char* above : {"..", "", "s"}) {
    fs::permissions(fileNamed(above), fs::perms::owner_all | fs::perms::others_exec);
  }
  fs::permissions(fileNamed("s/F"), fs::perms::owner_all | fs::perms::others_read);
  const auto answer = [this] {
    return platform::resolvePath(pathOf("s/F/Name")).filename().native();
  };
  ChildProcess child([&] {
    OtherProcess other({[] {}, [this] { fs::remove(fileNamed("s/F/NAME")); }});
    // A change of user makes the process undumpable, which would close /proc/self/fd to it.
    if (::setresgid(kNobody, kNobody, kNobody) != 0 ||
        ::setresuid(kNobody, kNobody, kNobody) != 0 || ::prctl(PR_SET_DUMPABLE, 1) != 0) {
      return false;
    }
    const bool before = other.takeStep() && answer() == "NAME";
    const bool after = other.takeStep() && answer() == "name" && answer() == "name";
    if (!after) std::fprintf(stderr, "answered %s\n", answer().c_str());
    return before && after && other.succeeded() && platform::keptFolderFaults().empty();
  });
  EXPECT_TRUE(child.succeeded());
}

// Names added and removed at random, with names that differ only in case among them, against a
// plain sorted set.
TEST(FolderNames, FindWhatASortedSetFinds) {
  platform::FolderNames names;
  std::map<std::string, std::set<std::string>> byUpperCase;
  std::set<std::string> model;
  std::mt19937 random(7);
  const auto nameOf = [&](unsigned number) {
    std::string name = "N" + std::to_string(number % 300) + ".dat";
    for (char& byte : name) {
      if (random() % 2 == 0) byte = static_cast<char>(std::tolower(byte));
    }
    return number % 7 == 0 ? name + "ä" : name;
  };
  for (int step = 0; step < 20'000; ++step) {
    const std::string name = nameOf(random());
    std::set<std::string>& same = byUpperCase[platform::upperCaseOf(name)];
    if (random() % 3 == 0) {
      names.remove(name);
      model.erase(name);
      same.erase(name);
    } else {
      names.add(name);
      model.insert(name);
      same.insert(name);
    }
    const std::string asked = nameOf(random());
    const std::set<std::string>& variants = byUpperCase[platform::upperCaseOf(asked)];
    const std::string expected = variants.contains(asked) ? asked
                                 : variants.empty()       ? ""
                                                          : *variants.begin();
    ASSERT_EQ(names.match(asked), expected) << "step " << step;
    ASSERT_EQ(names.size(), model.size()) << "step " << step;
  }
  const std::vector<std::string> all = names.names();
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()), model);
}

// More folders than are kept, in rounds: each answer is still the file system's, and the watches
// that the system holds for the process stay within the folders kept.
TEST_F(FolderIndex, PastItsBoundsAnswersRightAndHoldsNoMoreWatchesThanFolders) {
  constexpr int kFolders = 1'200;
  constexpr int kMostWatches = 1'000;
  for (int number = 0; number < kFolders; ++number) {
    givenFile("D" + std::to_string(number) + "/Wut.DAT", "");
  }
  for (int round = 0; round < 2; ++round) {
    for (int number = 0; number < kFolders; ++number) {
      const std::string folder = "d" + std::to_string(number) + "/";
      EXPECT_EQ(B_dpath(pathOf(folder + "WUT.DAT")), u"Wut.DAT") << folder;
      EXPECT_EQ(B_dpath(pathOf(folder + "Wut.DAT")), u"Wut.DAT") << folder;
      EXPECT_EQ(B_dpath(pathOf(folder + "wut.dta")), u"") << folder;
    }
    EXPECT_LE(watchesHeld(), kMostWatches) << "round " << round;
  }
  EXPECT_THAT(platform::keptFolderFaults(), IsEmpty());
}

// A folder kept by its stamps is answered from only where they lay clearly before its reading. One
// read right after a change is answered from that reading and not kept, so it takes no place of a
// folder that is kept: here the first of 999, which must keep its watch after one more folder.
// Folders are asked for as they are stored, so that only they are kept.
TEST_F(FolderIndex, KeepsNoFolderThatItCannotYetAnswerFrom) {
  constexpr int kWatched = 999;
  for (int number = 0; number < kWatched; ++number)
    givenFile("K" + std::to_string(number) + "/A.DAT", "");
  givenFile("Later/A.DAT", "");
  struct stat first {};
  ASSERT_EQ(::stat(fileNamed("K0").c_str(), &first), 0);
  // A child starts without kept folders.
  ChildProcess child([&] {
    bool right = true;
    for (int number = 0; number < kWatched; ++number) {
      right = right && B_dpath(pathOf("K" + std::to_string(number) + "/a.dat")) == u"A.DAT";
    }
    givenFile("Fresh/A.DAT", "");
    isOnANetwork = true;
    right = right && B_dpath(pathOf("Fresh/a.dat")) == u"A.DAT";
    isOnANetwork = false;
    right = right && B_dpath(pathOf("Later/a.dat")) == u"A.DAT";
    const bool kept = std::ranges::count(watchedInodes(), first.st_ino) == 1;
    if (!kept) std::fputs("the first folder lost its watch\n", stderr);
    return right && kept && platform::keptFolderFaults().empty();
  });
  EXPECT_TRUE(child.succeeded());
}

// A kept folder that another process changes far more often than this one asks about it gives up
// its watch, so that its notices cost the lookups in other folders nothing. For a while it is kept
// by its stamps instead, and read again whenever they move; then it is watched again.
TEST_F(FolderIndex, GivesUpTheWatchOfAFolderChangedFarMoreOftenThanItIsAsked) {
  using std::chrono::milliseconds;
  givenFile("b/Busy/K.DAT", "");
  givenFile("b/Quiet/K.DAT", "");
  struct stat busy {};
  ASSERT_EQ(::stat(fileNamed("b/Busy").c_str(), &busy), 0);
  const struct {
    std::function<void()> change;
    milliseconds pause;  // before the lookups
    bool isWatched;
  } steps[] = {
      {[] {}, milliseconds(0), true},
      {[this] {
         for (int number = 0; number < 1'000; ++number) {
           const std::string name = "b/Busy/T" + std::to_string(number) + ".TMP";
           givenFile(name, "");
           if (number % 10 != 0) fs::remove(fileNamed(name));
         }
       },
       milliseconds(0), false},
      {[] {}, milliseconds(200), false},
      {[this] {
         givenFile("b/Busy/NEW.DAT", "");
         fs::remove(fileNamed("b/Busy/T10.TMP"));
       },
       milliseconds(0), false},
      {[] {}, milliseconds(1'100), true},
  };
  std::vector<std::function<void()>> changes;
  for (const auto& step : steps) changes.push_back(step.change);
  OtherProcess other(changes);
  for (std::size_t number = 0; number < std::size(steps); ++number) {
    ASSERT_TRUE(other.takeStep()) << number;
    std::this_thread::sleep_for(steps[number].pause);
    for (const char* name :
         {"b/Quiet/k.dat", "b/Busy/k.dat", "b/Busy/t10.tmp", "b/Busy/t20.tmp", "b/Busy/new.dat"}) {
      EXPECT_EQ(platform::toUtf8(B_dpath(pathOf(name))), onDisk(name)) << number << ": " << name;
    }
    EXPECT_EQ(std::ranges::count(watchedInodes(), busy.st_ino), steps[number].isWatched ? 1 : 0)
        << number;
    EXPECT_THAT(platform::keptFolderFaults(), IsEmpty()) << number;
  }
  EXPECT_TRUE(other.succeeded());
}

// Notices lost when the queue runs over (`max_queued_events`) cost a new reading only of the
// folders that changed meanwhile: the stamps of the others, which lay clearly before their last
// status, prove their names.
TEST_F(FolderIndex, AfterLostNoticesReadsAgainOnlyTheFoldersThatChanged) {
  constexpr int kQuiet = 8;
  std::vector<std::string> asked = {"l/Flood/k.dat", "l/Later/k.dat"};
  for (int number = 0; number < kQuiet; ++number) {
    const std::string folder = "l/Q" + std::to_string(number) + "/";
    givenFile(folder + "K.DAT", "");
    for (const char* name : {"k.dat", "n.dat", "r.dat"}) asked.push_back(folder + name);
  }
  for (const char* folder : {"l/Flood/", "l/Later/"}) givenFile(folder + std::string("K.DAT"), "");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  for (const std::string& name : asked)
    ASSERT_EQ(platform::toUtf8(B_dpath(pathOf(name))), onDisk(name)) << name;
  // Enough notices to run over the queue, and then changes whose notices are lost.
  const auto flood = [this](const std::string& folder) {
    for (int number = 0; number < 9'000; ++number) {
      const std::string name = folder + "/T" + std::to_string(number) + ".TMP";
      givenFile(name, "");
      fs::remove(fileNamed(name));
    }
  };
  OtherProcess other({[&, this] {
                        flood("l/Flood");
                        givenFile("l/Q0/N.DAT", "");
                        fs::remove(fileNamed("l/Q1/K.DAT"));
                        fs::rename(fileNamed("l/Q2/K.DAT"), fileNamed("l/Q2/R.DAT"));
                      },
                      [&, this] {
                        flood("l/Later");
                        givenFile("l/Q4/N.DAT", "");
                      }});
  ASSERT_TRUE(other.takeStep());
  watchesAsked = 0;
  for (const std::string& name : asked)
    EXPECT_EQ(platform::toUtf8(B_dpath(pathOf(name))), onDisk(name)) << name;
  EXPECT_EQ(watchesAsked, 3);
  EXPECT_THAT(platform::keptFolderFaults(), IsEmpty());

  // A kept folder asked for under another path is proven the same way.
  ASSERT_TRUE(other.takeStep());
  for (const char* name : {"Q4/n.dat", "Q5/k.dat"}) {
    EXPECT_EQ(platform::toUtf8(B_dpath(pathOf("l/Q7") + u"/../" + platform::fromUtf8(name))),
              onDisk("l/" + std::string(name)))
        << name;
  }
  for (const std::string& name : asked)
    EXPECT_EQ(platform::toUtf8(B_dpath(pathOf(name))), onDisk(name)) << name;
  EXPECT_TRUE(other.succeeded());
  EXPECT_THAT(platform::keptFolderFaults(), IsEmpty());
}

// A child made with fork neither closes nor reads its parent's notifier, and gets one of its own
// once the system allows it: a file system that is not known to be local is not watched.
TEST_F(FolderIndex, AChildKeepsItsDescriptorsAndGetsANotifierOnceItMay) {
  givenFile("Data/Wut.DAT", "");
  givenFile("Later/Wut.DAT", "");
  ASSERT_EQ(B_dpath(pathOf("data/wut.dat")), u"Wut.DAT");
  const std::vector<int> parents = notifiers();
  ASSERT_EQ(parents.size(), 1U);
  ChildProcess child([&] {
    // The child's own file under the number of the parent's notifier.
    const int own = ::open(fileNamed("Data/Wut.DAT").c_str(), O_RDONLY | O_CLOEXEC);
    if (own < 0 || ::dup2(own, parents[0]) != parents[0]) return false;
    ::close(own);
    // Room for the folder that is read, and for no notifier of its own.
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit opened = limit;
    limit.rlim_cur = 64;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    std::vector<int> fillers;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) fillers.push_back(fd);
    if (fillers.empty()) return false;
    ::close(fillers.back());
    fillers.pop_back();
    const bool foundWithout = B_dpath(pathOf("data/wut.dat")) == u"Wut.DAT";
    const bool hasNone = notifiers().empty();
    for (const int fd : fillers) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &opened);
    const bool foundLater = B_dpath(pathOf("later/wut.dat")) == u"Wut.DAT";
    struct stat status {};
    const bool keptOwn = ::fstat(parents[0], &status) == 0 && S_ISREG(status.st_mode);
    return foundWithout && hasNone && foundLater && notifiers().size() == 1 && keptOwn &&
           watchesHeld() > 0;
  });
  EXPECT_TRUE(child.succeeded());

  const int before = watchesHeld();
  EXPECT_EQ(B_dpath(u"/proc/self/STATUS"), u"status");
  EXPECT_EQ(watchesHeld(), before) << "a folder of the process file system is watched";
  EXPECT_THAT(platform::keptFolderFaults(), IsEmpty());
}

}  // namespace
}  // namespace z6hi
