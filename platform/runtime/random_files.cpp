/*
 * Keeps a table of open files by number and moves records and lines between them and the caller's
 * memory. The free functions find the RandomFile for a number and hand the work to it. That object
 * may stand for a file that does not exist yet: it then reads as empty, and the first write
 * creates it. Locks on the descriptor carry the sharing rules between openers; an opener that
 * announced no writing claims it at its first write.
 */
#include "platform/runtime/random_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <map>
#include <vector>

#include "basis/B_Char.h"
#include "platform/paths/paths.h"
#include "platform/runtime/Descriptor.h"
#include "platform/runtime/faults.h"

namespace platform {
namespace {

struct OpenMode {
  bool readOnly = false;
  bool announcesWriting = false;
  bool deniesReading = false;
  bool deniesWriting = false;
};

// The lock clause is cut off first, so that its |READ and |WRITE are not taken for access. In
// "RANDOM |ACCESS |READ |LOCK |WRITE" the front part gives readOnly and the rest gives
// deniesWriting. Without an access clause neither readOnly nor announcesWriting is set.
OpenMode parseMode(const B_String& mode) {
  if (mode == u"R") return {};
  if (mode == u"I") return {.readOnly = true};
  if (!mode.startsWith(u"RANDOM")) B_throw(kIllegalCall);
  const int lockAt = mode.inStrB(u"|LOCK");
  const B_String access = lockAt > 0 ? mode.leftB(lockAt - 1) : mode;
  const B_String lock = mode.midB(access.len() + 1);
  return {.readOnly = access.contains(u"|READ") && !access.contains(u"|WRITE"),
          .announcesWriting = access.contains(u"|WRITE"),
          .deniesReading = lock.contains(u"|READ"),
          .deniesWriting = lock.contains(u"|WRITE")};
}

RuntimeError errorFor(int systemError) {
  switch (systemError) {
    case ENOENT:
    case ENOTDIR:
      return kPathNotFound;
    case EACCES:
    case EBADF:
    case EPERM:
    case EROFS:
      return kPermissionDenied;
    case EDQUOT:
    case EFBIG:
    case ENOSPC:
      return kDiskFull;
    case EIO:
      return kDeviceError;
    default:
      return kFileAccessError;
  }
}

class RandomFile {
 public:
  RandomFile(std::filesystem::path path, OpenMode mode, int recordLength)
      : path_(std::move(path)), mode_(mode), recordLength_(recordLength) {
    Descriptor file =
        mode.readOnly ? Descriptor(path_, O_RDONLY) : Descriptor::withBestAccess(path_);
    // A missing file is tolerated only when writing is possible. Other failures go to adopt, which
    // reads errno and so must run before anything changes it.
    if (file.isOpen() || errno != ENOENT) {
      adopt(std::move(file));
    } else if (mode.readOnly) {
      B_throw(kFileNotFound);
    }
  }

  std::int64_t size() const { return file_.isOpen() ? file_.size() : 0; }

  void read(std::int32_t record, Buffer buffer) const {
    if (!storesBytes(buffer)) {
      const std::size_t count = readAt(offsetOf(record), buffer);
      // A last odd byte is half a character and is overwritten as well: after 5 bytes the blanks
      // begin at byte 4.
      fillWithText(buffer.subspan(count - count % sizeof(char16_t)), {});
      return;
    }
    fillWithText(buffer, readCharacters(offsetOf(record), recordLength_));
  }

  B_String readLine() {
    constexpr int kLongestLine = 4096;
    std::u16string line = readCharacters(nextLine_, kLongestLine);
    const std::size_t end = line.find(u'\n');
    // For "AB", CR, LF, "CD" the line feed is at 3: the position moves on by 4, and the CR is
    // dropped below. Without a line feed it moves by what was read, so at the end of the file it
    // stays put.
    nextLine_ += static_cast<std::int64_t>(end == std::u16string::npos ? line.size() : end + 1);
    line.resize(std::min(end, line.size()));
    if (line.ends_with(u'\r')) line.pop_back();
    return line;
  }

  void write(std::int32_t record, ConstBuffer buffer) {
    const std::int64_t offset = offsetOf(record);
    std::vector<unsigned char> bytes;
    if (storesBytes(buffer)) {
      bytes.resize(recordLength_);
      const B_String text = textOf(buffer);
      std::ranges::transform(text.view(), bytes.begin(), basis::codeOf);
      buffer = std::as_bytes(std::span(bytes));
    }
    if (mode_.readOnly) B_throw(kFileAccessError);
    if (!file_.isOpen()) adopt(Descriptor(path_, O_RDWR | O_CREAT));
    // If this claim is refused, claimsWriting_ stays false and the file stays open for reading, so
    // a later write tries again.
    if (!claimsWriting_) claim(file_, kWrites, kDeniesWriting);
    claimsWriting_ = true;
    writeOrRestore(offset, buffer);
  }

 private:
  // Every opener holds a shared lock for each thing that it does or denies to others.
  enum Claim { kReads, kWrites, kDeniesReading, kDeniesWriting };

  // A file that is refused is not kept, so that the next write asks again.
  void adopt(Descriptor file) {
    if (!file.isOpen()) B_throw(errorFor(errno));
    if (!file.isRegularFile()) B_throw(kFileAccessError);
    // Even an opener that means to write claims reading, so a |LOCK |READ held elsewhere refuses
    // it whatever its access.
    claim(file, kReads, kDeniesReading);
    if (mode_.announcesWriting) claim(file, kWrites, kDeniesWriting);
    if (mode_.deniesReading) claim(file, kDeniesReading, kReads);
    if (mode_.deniesWriting) claim(file, kDeniesWriting, kWrites);
    file_ = std::move(file);
    claimsWriting_ = mode_.announcesWriting;
  }

  // Locking before looking means that of two racing openers at least one sees the other. An opener
  // that is about to be refused holds its lock for a moment, so no claim is made twice.
  static void claim(const Descriptor& file, Claim own, Claim opposed) {
    if (file.tryLock(own, Descriptor::Lock::shared) && !file.isLockedByOther(opposed)) return;
    // write() can be refused on a file that stays open, so the lock has to be given back here.
    file.unlock(own);
    B_throw(kPermissionDenied);
  }

  // With a record length of 128, 256 bytes mean one byte a character, up to 128 bytes mean a plain
  // copy, and other sizes raise an error. With kNoRecords every buffer is refused.
  bool storesBytes(ConstBuffer buffer) const {
    if (buffer.size() == recordLength_ * sizeof(char16_t)) return true;
    if (std::ssize(buffer) > recordLength_) B_throw(kBadRecordLength);
    return false;
  }

  std::int64_t offsetOf(std::int32_t record) const {
    if (record < 1) B_throw(kBadRecordNumber);
    return (std::int64_t{record} - 1) * recordLength_;
  }

  std::size_t readAt(std::int64_t offset, Buffer buffer) const {
    if (!file_.isOpen()) return 0;
    const ssize_t count = ::pread(file_.fd(), buffer.data(), buffer.size(), offset);
    if (count < 0) B_throw(errorFor(errno));
    return static_cast<std::size_t>(count);
  }

  std::u16string readCharacters(std::int64_t offset, int count) const {
    std::vector<unsigned char> bytes(count);
    bytes.resize(readAt(offset, std::as_writable_bytes(std::span(bytes))));
    std::u16string text(bytes.size(), u' ');
    std::ranges::transform(bytes, text.begin(), basis::characterOf);
    return text;
  }

  void writeOrRestore(std::int64_t offset, ConstBuffer buffer) const {
    // Size and old bytes are taken first, as both are needed to undo the write. In a 300-byte
    // file, record 3 of length 128 starts at 256, so `before` holds 44 bytes. If the failed write
    // grew the file to 356, these are put back and the file is cut to 300.
    const std::int64_t sizeBefore = size();
    std::vector<std::byte> before(buffer.size());
    before.resize(readAt(offset, before));
    const int error = file_.write(offset, buffer);
    if (error == 0) return;
    file_.write(offset, before);
    if (size() > sizeBefore && ::ftruncate(file_.fd(), sizeBefore) != 0) B_throw(kDeviceError);
    B_throw(errorFor(error));
  }

  std::filesystem::path path_;
  OpenMode mode_;
  int recordLength_;
  std::int64_t nextLine_ = 0;
  Descriptor file_;  // not open while the file does not exist
  bool claimsWriting_ = false;
};

// Made on first use and never destroyed, like every table of the platform.
std::map<short, RandomFile>& openFiles() {
  static auto& opened = *new std::map<short, RandomFile>;
  return opened;
}

RandomFile& fileFor(short number) {
  raiseInjectedFault(Call::plainFile);
  const auto found = openFiles().find(number);
  if (found == openFiles().end()) B_throw(kBadFileNumber);
  return found->second;
}

}  // namespace

int openRandomFileCount() { return static_cast<int>(openFiles().size()); }

void closeAllRandomFiles() { openFiles().clear(); }

}  // namespace platform

using platform::fileFor;
using platform::openFiles;

// With 1, 2 and 4 open this gives 3. Nothing is reserved: a second call before the open gives the
// same number.
short B_freefile() {
  short number = 1;
  while (openFiles().contains(number)) ++number;
  return number;
}

void B_open(const B_String& mode, short number, const B_String& path, int recordLength) {
  platform::raiseInjectedFault(platform::Call::plainFile);
  if (number < 1) B_throw(kBadFileNumber);
  if (openFiles().contains(number)) B_throw(kFileAlreadyOpen);
  if (recordLength < 1 && mode != u"I") B_throw(kBadRecordLength);
  // If the constructor throws, no entry is made and the number stays free.
  openFiles().try_emplace(number, platform::resolvePath(path), platform::parseMode(mode),
                          recordLength);
}

void B_close(short number) { openFiles().erase(number); }

std::int32_t B_lof(short number) {
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(fileFor(number).size(), std::numeric_limits<std::int32_t>::max()));
}

void B_getk(short number, std::int32_t record, Buffer buffer) {
  fileFor(number).read(record, buffer);
}

B_String B_fxscanf_cpp(short number) { return fileFor(number).readLine(); }

void B_putk(short number, std::int32_t record, ConstBuffer buffer) {
  fileFor(number).write(record, buffer);
}
