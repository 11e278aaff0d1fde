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

// Renders `pieces` pieces of a file, each by `render(piece, bytes)`, on
// worker threads a group at a time, and hands the bytes to `sink` in piece
// order: the file is the one a one-by-one rendering gives. `sizeHint` is
// the size of the whole file, which decides whether threads pay.
void RenderInOrder(
    std::size_t pieces, std::size_t sizeHint,
    const std::function<void(std::size_t piece, std::string& bytes)>& render,
    OutputSink& sink);

}  // namespace tarvelo

#endif  // TARVELO_OUTPUT_OUTPUT_SINK_H_
