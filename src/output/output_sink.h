#ifndef TARVELO_OUTPUT_OUTPUT_SINK_H_
#define TARVELO_OUTPUT_OUTPUT_SINK_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tarvelo {

// Where a written file's bytes go: collected in `pending` and handed to
// `deliver` in large pieces, and once more at the end.
struct OutputSink {
  std::function<void(std::string_view bytes)> deliver;
  std::string pending;
};

// Hands the pending bytes on once there are enough of them.
inline void DeliverWhenFull(OutputSink& sink) {
  constexpr std::size_t kDeliverAt = 1 << 16;
  if (sink.pending.size() >= kDeliverAt) {
    sink.deliver(sink.pending);
    sink.pending.clear();
  }
}

// Hands on whatever is still pending.
inline void FinishOutput(OutputSink& sink) {
  if (!sink.pending.empty()) sink.deliver(sink.pending);
  sink.pending.clear();
}

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_OUTPUT_SINK_H_
