#include "platform/parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/interrupts.h"

namespace tarvelo {
namespace {
// Below this much input a phase runs on the calling thread alone: starting
// threads would cost more than they save (a board of 10,000 areas has about
// 1.6 MB of input in all).
constexpr std::size_t kThreadsPayFrom = 4u << 20;

// Set by the tests alone; 0 threads: the program's own choice.
std::atomic<std::size_t> testFromBytes{0};
std::atomic<std::size_t> testThreads{0};
}  // namespace

void SetPhaseThreadsForTesting(std::size_t fromBytes, std::size_t threads) {
  testFromBytes = fromBytes;
  testThreads = threads;
}

std::thread StartHelperThread(const std::function<void()>& work) {
  // A new thread begins with the signal mask of the thread that starts it.
  sigset_t held = HoldInterrupts();
  try {
    std::thread helper(work);
    ReleaseInterrupts(held);
    return helper;
  } catch (...) {
    ReleaseInterrupts(held);
    throw;
  }
}

std::size_t UsableCpuCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  int count = CPU_COUNT(&set);
  return count > 0 ? static_cast<std::size_t>(count) : 1;
}

std::size_t PhaseThreads(std::size_t bytes) {
  if (std::size_t threads = testThreads.load()) {
    return bytes >= testFromBytes.load() ? threads : 1;
  }
  if (bytes < kThreadsPayFrom) return 1;
  return std::min(UsableCpuCount(), bytes / (kThreadsPayFrom / 4));
}

void ForEachPiece(std::size_t pieces, std::size_t threads,
                  const std::function<void(std::size_t piece)>& work) {
  threads = std::max<std::size_t>(1, std::min(threads, pieces));
  if (threads == 1) {
    for (std::size_t piece = 0; piece < pieces; ++piece) work(piece);
    return;
  }
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex failureMutex;
  std::size_t failedPiece = pieces;
  std::exception_ptr failure;
  auto run = [&] {
    while (!failed.load(std::memory_order_relaxed)) {
      std::size_t piece = next.fetch_add(1, std::memory_order_relaxed);
      if (piece >= pieces) return;
      try {
        work(piece);
      } catch (...) {
        // Pieces are taken in their order, so every piece below this one
        // has been taken and runs to its end: the lowest failure is there
        // to be kept. No whole run can make two pieces fail together (a
        // piece fails for want of memory), so no test sees which failure
        // wins.
        std::lock_guard<std::mutex> lock(failureMutex);
        if (piece < failedPiece) {
          failedPiece = piece;
          failure = std::current_exception();
        }
        failed.store(true, std::memory_order_relaxed);
      }
    }
  };
  std::vector<std::thread> helpers;
  helpers.reserve(threads - 1);
  try {
    for (std::size_t i = 1; i < threads; ++i) {
      helpers.push_back(StartHelperThread(run));
    }
  } catch (...) {
    // No further thread to be had (no process or memory left for one):
    // those there are do every piece.
  }
  run();
  for (std::thread& helper : helpers) helper.join();
  if (failure) std::rethrow_exception(failure);
}

void ForEachRange(
    std::size_t items, std::size_t threads,
    const std::function<void(std::size_t first, std::size_t end)>& work) {
  std::size_t size = items / (std::max<std::size_t>(threads, 1) * 4) + 1;
  std::size_t pieces = (items + size - 1) / size;
  ForEachPiece(pieces, threads, [&](std::size_t piece) {
    work(piece * size, std::min(items, (piece + 1) * size));
  });
}

}  // namespace tarvelo
