#include "output/output_sink.h"

#include <exception>
#include <thread>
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
  // A group of pieces at a time, so that only a few pieces' bytes are held:
  // one group is written while the next is rendered.
  FinishOutput(sink);
  const std::size_t group = threads * 2;
  std::vector<std::string> bytes[2] = {std::vector<std::string>(group),
                                       std::vector<std::string>(group)};
  std::thread writer;
  std::exception_ptr writeFailure;
  auto awaitWriter = [&] {
    if (writer.joinable()) writer.join();
  };
  try {
    for (std::size_t first = 0, round = 0; first < pieces;
         first += group, ++round) {
      std::vector<std::string>& rendered = bytes[round % 2];
      std::size_t count = std::min(group, pieces - first);
      ForEachPiece(count, threads, [&](std::size_t i) {
        rendered[i].clear();
        render(first + i, rendered[i]);
      });
      awaitWriter();
      if (writeFailure) std::rethrow_exception(writeFailure);
      auto write = [&sink, &rendered, &writeFailure, count] {
        try {
          for (std::size_t i = 0; i < count; ++i) sink.deliver(rendered[i]);
        } catch (...) {
          writeFailure = std::current_exception();
        }
      };
      try {
        writer = StartHelperThread(write);
      } catch (...) {
        // No thread to be had (no process or memory left for one): the
        // group is written before the next is rendered.
        write();
      }
    }
    awaitWriter();
  } catch (...) {
    awaitWriter();
    throw;
  }
  if (writeFailure) std::rethrow_exception(writeFailure);
}

}  // namespace tarvelo
