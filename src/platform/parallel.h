#ifndef TARVELO_PLATFORM_PARALLEL_H_
#define TARVELO_PLATFORM_PARALLEL_H_

// Worker threads for a phase that splits its input into pieces: never more
// threads than the CPUs the process may use, and none at all for one piece.
// Whatever the threads decide is handed back per piece, in piece order, so
// that a run decides as a one-by-one reading would.

#include <cstddef>
#include <functional>
#include <thread>

namespace tarvelo {

// Starts a thread for `work` that takes no interrupt: the signals sent to
// the process are blocked on it from its first instruction, so that they
// reach the run's own thread alone (interrupts.cpp). Every thread of the
// program other than the run's own is started here. Throws as std::thread
// does when no thread can be had.
std::thread StartHelperThread(const std::function<void()>& work);

// The CPUs this process may run on (its affinity mask), at least 1.
std::size_t UsableCpuCount();

// How many threads a phase uses for `bytes` of input: 1 below the size at
// which threads pay, else up to UsableCpuCount().
std::size_t PhaseThreads(std::size_t bytes);

// Runs `work(piece)` for every piece from 0 to pieces - 1, on at most
// `threads` threads (the calling one among them). A piece that throws ends
// the phase: once every thread has stopped, the failure of the lowest piece
// that failed is thrown again, as a one-by-one run would have met it first.
void ForEachPiece(std::size_t pieces, std::size_t threads,
                  const std::function<void(std::size_t piece)>& work);

// Runs `work(first, end)` over the items [0, items), cut into ranges of
// about a quarter of each thread's share, by ForEachPiece.
void ForEachRange(
    std::size_t items, std::size_t threads,
    const std::function<void(std::size_t first, std::size_t end)>& work);

// For the tests of the threaded paths, which must give what one thread
// gives: from `fromBytes` of input on, a phase uses `threads` threads.
// SetPhaseThreadsForTesting(0, 0) restores the program's own choice.
void SetPhaseThreadsForTesting(std::size_t fromBytes, std::size_t threads);

}  // namespace tarvelo

#endif  // TARVELO_PLATFORM_PARALLEL_H_
