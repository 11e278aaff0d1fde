#include "output/output_sink.h"

#include <vector>

#include "platform/parallel.h"

namespace tarvelo {

void RenderInOrder(
    std::size_t pieces, std::size_t sizeHint,
    const std::function<void(std::size_t piece, std::string& bytes)>& render,
    OutputSink& sink) {
  const std::size_t threads = PhaseThreads(sizeHint);
  if (threads == 1) {
    for (std::size_t piece = 0; piece < pieces; ++piece) {
      render(piece, sink.pending);
      DeliverWhenFull(sink);
    }
    return;
  }
  // A group of pieces at a time, so that only a few pieces' bytes are held.
  FinishOutput(sink);
  const std::size_t group = threads * 2;
  std::vector<std::string> bytes(group);
  for (std::size_t first = 0; first < pieces; first += group) {
    std::size_t count = std::min(group, pieces - first);
    ForEachPiece(count, threads, [&](std::size_t i) {
      bytes[i].clear();
      render(first + i, bytes[i]);
    });
    for (std::size_t i = 0; i < count; ++i) sink.deliver(bytes[i]);
  }
}

}  // namespace tarvelo
