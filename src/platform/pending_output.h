#ifndef TARVELO_PLATFORM_PENDING_OUTPUT_H_
#define TARVELO_PLATFORM_PENDING_OUTPUT_H_

// The files a run has begun and not yet put in place (the control file, and
// the names file beside it), as the signal handlers must find them: held in
// fixed storage, so that a handler touches nothing else. Whatever ends the
// run, what is pending is undone: a temporary file is removed, a file
// written in place gets its previous bytes back. Only the control file is
// ever written in place. The records are set and let go on the run's own
// thread, with the interrupts held, while no other thread of the program
// runs.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace tarvelo {

// The temporaries that can be pending at once: one for each file a run
// writes.
enum class PendingSlot : std::uint8_t { kBoardFile, kNamesFile };

// Records the temporary file that holds the new file of `slot`.
void RememberPendingTemporary(PendingSlot slot, const std::string& path);

// The temporary of `slot` is renamed over its file, or removed: nothing of
// it is pending.
void ForgetPendingTemporary(PendingSlot slot);

// Records the new name beside the control file that holds its backup until
// the backup replaces the old one (--backup), and lets it go.
void RememberPendingBackup(const std::string& path);
void ForgetPendingBackup();

// Records that the file open as `fd` is about to be written in place, from
// its start, and the `size` bytes it held before. `readOnlyFd` is open on
// the same file for reading only; the record owns it and the bytes (until
// ForgetPendingInPlace, also when this fails). `damagedLine` is the console
// line, line end included, that tells the sysop when the previous bytes
// cannot be put back. Returns false, with errno set, when no descriptor is
// left to put the bytes back with.
bool RememberPendingInPlace(int fd, int readOnlyFd,
                            std::unique_ptr<char[]> previous, std::size_t size,
                            const std::string& damagedLine);

// The file written in place is complete: its previous bytes are let go.
void ForgetPendingInPlace();

// Writes new bytes to the file written in place, as WriteAll does, where
// UndoPendingOutput can wait for the write to end.
bool WriteInPlace(int fd, const char* bytes, std::size_t count);

// Undoes what is pending: removes the temporaries and the backup's new
// name, and writes the previous
// bytes back over those of a file written in place that the new ones
// overwrote, and gives it its previous length. Safe in a signal handler,
// also while another thread is still writing the new bytes, whose write
// still in the kernel it waits for however long it takes; so when the
// previous bytes cannot be put back, it writes the damaged line to the
// console itself. When another thread has begun the undo, this returns
// only once that undo is complete. Signals that would end the run are to be
// held (HoldInterrupts) by a caller outside a handler.
void UndoPendingOutput();

// Whether an undo could not put the previous bytes of a file written in
// place back (and wrote the damaged line).
bool UndoLeftDamage();

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_PENDING_OUTPUT_H_
