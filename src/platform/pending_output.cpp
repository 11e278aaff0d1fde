#include "platform/pending_output.h"

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <utility>

#include "platform/interrupts.h"
#include "platform/posix_io.h"

namespace tarvelo {
namespace {

constexpr std::size_t kSlots = 2;
char pendingTemporary[kSlots][4096];
volatile std::sig_atomic_t pendingTemporarySet[kSlots] = {};
char pendingBackup[4096];
volatile std::sig_atomic_t pendingBackupSet = 0;

std::size_t SlotIndex(PendingSlot slot) {
  return static_cast<std::size_t>(slot);
}

struct InPlaceRecord {
  int fd = -1;
  int restoreFd = -1;  // shares the open file (and its offset) with fd
  int readOnlyFd = -1;
  std::unique_ptr<char[]> previous;
  std::size_t size = 0;
  char damagedLine[4200];
  std::size_t damagedLineSize = 0;
};
InPlaceRecord inPlace;
volatile std::sig_atomic_t inPlaceSet = 0;
// An undo could not put the previous bytes back.
volatile std::sig_atomic_t undoLeftDamage = 0;

// Whether anything is pending, and whether an undo of it is under way: the
// first undo claims it, any other waits for its end.
enum UndoState : int { kNothingPending, kPending, kUndoing };
std::atomic<int> undoState{kNothingPending};
std::atomic<pid_t> undoingThread{0};
// The thread inside a write of new bytes, or 0.
std::atomic<pid_t> inPlaceWriter{0};
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<pid_t>::is_always_lock_free);

void UpdateUndoState() {
  bool pending = inPlaceSet != 0 || pendingBackupSet != 0;
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    if (pendingTemporarySet[slot]) pending = true;
  }
  undoState.store(pending ? kPending : kNothingPending);
}

void PauseBriefly() {
  const struct timespec pause { 0, 1000000 };
  ::nanosleep(&pause, nullptr);
}

// Waits until no other thread is inside a write of new bytes: a write still
// in the kernel (a file on NFS or FUSE may hold it for minutes) would land
// over the bytes put back. A handler that interrupted the writer itself
// must not wait for it.
void AwaitOtherWriter() {
  const pid_t self = ::gettid();
  for (;;) {
    pid_t writer = inPlaceWriter.load();
    if (writer == 0 || writer == self) return;
    PauseBriefly();
  }
}

void RestoreInPlace() {
  // The writer thread may be writing new bytes still: from here on its
  // descriptor takes none, and a write it has begun is waited for. No test
  // can make the writer begin a write between the two, so none fails
  // without the dup2; it is what keeps the writer's next write from landing
  // over the bytes put back.
  ::dup2(inPlace.readOnlyFd, inPlace.fd);
  AwaitOtherWriter();
  const int fd = inPlace.restoreFd;
  // The new bytes went over the old ones from the start; only what they
  // overwrote is put back, and the length (cut only once all new bytes were
  // written) restored, so that a size limit the old file was larger than
  // does not stop the undo.
  const off_t reached = ::lseek(fd, 0, SEEK_CUR);
  struct stat info {};
  bool restored = reached >= 0 && ::fstat(fd, &info) == 0;
  if (restored) {
    std::size_t back =
        std::min(inPlace.size, static_cast<std::size_t>(reached));
    if (static_cast<std::size_t>(info.st_size) < inPlace.size) {
      back = inPlace.size;
    }
    restored = ::lseek(fd, 0, SEEK_SET) == 0 &&
               WriteAll(fd, inPlace.previous.get(), back) &&
               ::ftruncate(fd, static_cast<off_t>(inPlace.size)) == 0 &&
               (::fsync(fd) == 0 || errno == EINVAL);
  }
  if (!restored) {
    undoLeftDamage = 1;
    [[maybe_unused]] ssize_t ignored =
        ::write(STDERR_FILENO, inPlace.damagedLine, inPlace.damagedLineSize);
  }
}

}  // namespace

void RememberPendingTemporary(PendingSlot slot, const std::string& path) {
  char* record = pendingTemporary[SlotIndex(slot)];
  if (path.size() >= sizeof pendingTemporary[0]) return;
  sigset_t held = HoldInterrupts();
  path.copy(record, path.size());
  record[path.size()] = '\0';
  pendingTemporarySet[SlotIndex(slot)] = 1;
  UpdateUndoState();
  ReleaseInterrupts(held);
}

void ForgetPendingTemporary(PendingSlot slot) {
  sigset_t held = HoldInterrupts();
  pendingTemporarySet[SlotIndex(slot)] = 0;
  UpdateUndoState();
  ReleaseInterrupts(held);
}

void RememberPendingBackup(const std::string& path) {
  if (path.size() >= sizeof pendingBackup) return;
  sigset_t held = HoldInterrupts();
  path.copy(pendingBackup, path.size());
  pendingBackup[path.size()] = '\0';
  pendingBackupSet = 1;
  UpdateUndoState();
  ReleaseInterrupts(held);
}

void ForgetPendingBackup() {
  sigset_t held = HoldInterrupts();
  pendingBackupSet = 0;
  UpdateUndoState();
  ReleaseInterrupts(held);
}

bool RememberPendingInPlace(int fd, int readOnlyFd,
                            std::unique_ptr<char[]> previous, std::size_t size,
                            const std::string& damagedLine) {
  ForgetPendingInPlace();
  sigset_t held = HoldInterrupts();
  inPlace.damagedLineSize =
      damagedLine.copy(inPlace.damagedLine, sizeof inPlace.damagedLine);
  inPlace.readOnlyFd = readOnlyFd;
  inPlace.restoreFd = ::dup(fd);
  const bool recorded = inPlace.restoreFd >= 0;
  if (recorded) {
    inPlace.fd = fd;
    inPlace.previous = std::move(previous);
    inPlace.size = size;
    inPlaceSet = 1;
    UpdateUndoState();
  }
  const int err = errno;
  ReleaseInterrupts(held);
  errno = err;
  return recorded;
}

void ForgetPendingInPlace() {
  sigset_t held = HoldInterrupts();
  inPlaceSet = 0;
  UpdateUndoState();
  if (inPlace.restoreFd >= 0) ::close(inPlace.restoreFd);
  if (inPlace.readOnlyFd >= 0) ::close(inPlace.readOnlyFd);
  inPlace = InPlaceRecord{};
  ReleaseInterrupts(held);
}

bool WriteInPlace(int fd, const char* bytes, std::size_t count) {
  inPlaceWriter.store(::gettid());
  bool written = WriteAll(fd, bytes, count);
  inPlaceWriter.store(0);
  return written;
}

bool UndoLeftDamage() { return undoLeftDamage != 0; }

void UndoPendingOutput() {
  int expected = kPending;
  if (!undoState.compare_exchange_strong(expected, kUndoing)) {
    // Nothing is pending, or another thread undoes it: the process must not
    // end before that undo does. A fault of this thread's own undo does not
    // wait for itself.
    if (expected == kUndoing && undoingThread.load() != ::gettid()) {
      while (undoState.load() == kUndoing) PauseBriefly();
    }
    return;
  }
  undoingThread.store(::gettid());
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    if (pendingTemporarySet[slot]) ::unlink(pendingTemporary[slot]);
    pendingTemporarySet[slot] = 0;
  }
  if (pendingBackupSet) ::unlink(pendingBackup);
  pendingBackupSet = 0;
  if (inPlaceSet) RestoreInPlace();
  inPlaceSet = 0;
  undoingThread.store(0);
  undoState.store(kNothingPending);
}

}  // namespace tarvelo
