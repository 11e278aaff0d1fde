/*
 * Runs a job on a helper thread or inline; both ways store its exception in the shared SideWork,
 * and finishing rethrows it after the join.
 */
#include "driver/side_work.h"

#include <system_error>

#include "platform/parallel.h"

namespace tarvelo {

void StartSideWork(SideWork& side, std::size_t bytes,
                   const std::function<void()>& work) {
  // `work` is copied because the caller's function object may be gone before the thread ends.
  auto run = [&side, work] {
    try {
      work();
    } catch (...) {
      side.failure = std::current_exception();
    }
  };
  if (PhaseThreads(bytes) < 2) {
    run();
    return;
  }
  try {
    side.thread = StartHelperThread(run);
  } catch (const std::system_error&) {
    run();
  }
}

void FinishSideWork(SideWork& side) {
  if (side.thread.joinable()) side.thread.join();
  if (side.failure) std::rethrow_exception(side.failure);
}

}  // namespace tarvelo
