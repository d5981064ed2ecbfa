#include "platform/records/ChangeCounter.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>

namespace platform {
namespace {

constexpr std::size_t kWriteVersion = 18;  // 1 with a rollback journal, 2 in WAL mode
constexpr std::size_t kCounter = 24;

// The pages mapped for counters, for the fault handler; null where a slot is free. A child made
// with fork has a copy that matches its copy of the mappings.
std::array<std::atomic<void*>, ChangeCounter::kViews> views;
std::uintptr_t pageSize = 0;
struct sigaction previousHandler {};

// A mapped page whose file no longer reaches it raises SIGBUS at every look. `mmap` is no
// async-signal-safe call in POSIX's list; on Linux it is one system call, as it is here.
void onBusError(int signal, siginfo_t* info, void* context) {
  auto* const address = static_cast<char*>(info->si_addr);
  void* const page = address - (reinterpret_cast<std::uintptr_t>(address) & (pageSize - 1));
  for (const std::atomic<void*>& view : views) {
    if (view.load() == page &&
        ::mmap(page, pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == page) {
      return;
    }
  }
  if ((previousHandler.sa_flags & SA_SIGINFO) != 0) {
    previousHandler.sa_sigaction(signal, info, context);
  } else if (previousHandler.sa_handler == SIG_DFL || previousHandler.sa_handler == SIG_IGN) {
    // The fault comes again on return and then does what it did before; the system does not let a
    // fault be ignored.
    ::sigaction(SIGBUS, &previousHandler, nullptr);
  } else {
    previousHandler.sa_handler(signal);
  }
}

// Installs the handler at the first call.
bool handlesFaults() {
  static const bool installed = [] {
    pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    struct sigaction handler {};
    handler.sa_sigaction = onBusError;
    handler.sa_flags = SA_SIGINFO | SA_ONSTACK;
    ::sigemptyset(&handler.sa_mask);
    return ::sigaction(SIGBUS, &handler, &previousHandler) == 0;
  }();
  return installed;
}

}  // namespace

ChangeCounter::ChangeCounter(int fd) {
  if (!handlesFaults()) return;
  const auto slot =
      std::ranges::find_if(views, [](const auto& view) { return view.load() == nullptr; });
  if (slot == views.end()) return;
  void* const page = ::mmap(nullptr, pageSize, PROT_READ, MAP_SHARED, fd, 0);
  if (page == MAP_FAILED) return;
  slot->store(page);
  page_ = static_cast<const unsigned char*>(page);
}

ChangeCounter::~ChangeCounter() {
  if (page_ == nullptr) return;
  void* const page = const_cast<unsigned char*>(page_);
  ::munmap(page, pageSize);
  std::ranges::find_if(views, [&](const auto& view) {
    return view.load() == page;
  })->store(nullptr);
}

std::optional<std::uint32_t> ChangeCounter::now() const {
  if (page_ == nullptr) return std::nullopt;
  // The counter's bytes are in the file's order; only whether they changed matters.
  const std::uint32_t counter =
      __atomic_load_n(reinterpret_cast<const std::uint32_t*>(page_ + kCounter), __ATOMIC_ACQUIRE);
  if (__atomic_load_n(page_ + kWriteVersion, __ATOMIC_RELAXED) != 1) return std::nullopt;
  return counter;
}

}  // namespace platform
