#ifndef TARVELO_DRIVER_SIDE_WORK_H_
#define TARVELO_DRIVER_SIDE_WORK_H_

// A phase's work done on a thread of its own beside the run's, where it is
// large enough for that to pay: the reading of the old file while the new
// one is decided, which needs nothing of it.

#include <cstddef>
#include <exception>
#include <functional>
#include <thread>

namespace tarvelo {

// The thread, if one runs, and the failure of the work. It is joined
// however the scope is left.
struct SideWork {
  std::thread thread;
  std::exception_ptr failure;

  SideWork() = default;
  SideWork(const SideWork&) = delete;
  SideWork& operator=(const SideWork&) = delete;
  ~SideWork() {
    if (thread.joinable()) thread.join();
  }
};

// Starts `work` on a thread of its own when `bytes` of work make threads pay
// and a thread can be had; otherwise does it here and now. Its failure is
// kept for FinishSideWork, so that it counts after one of the run's own
// work meanwhile, as when one followed the other.
void StartSideWork(SideWork& side, std::size_t bytes,
                   const std::function<void()>& work);

// Waits for the work and throws its failure again, if any.
void FinishSideWork(SideWork& side);

}  // namespace tarvelo

#endif  // TARVELO_DRIVER_SIDE_WORK_H_
