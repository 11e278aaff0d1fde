#include "model/text_store.h"

#include <algorithm>
#include <cstring>

namespace tarvelo {

namespace {
// Blocks grow from a small first one to their full size, so that a store
// that keeps a few texts (those of a small included file) costs about what
// it keeps, and one that keeps millions makes few allocations.
constexpr std::size_t kFirstBlockSize = std::size_t{1} << 10;
constexpr std::size_t kBlockSize = std::size_t{1} << 20;

std::size_t NextBlockSize(const TextStore& store) {
  std::size_t size = kFirstBlockSize;
  for (std::size_t i = 0; i < store.blocks.size() && size < kBlockSize; ++i) {
    size *= 2;
  }
  return size;
}
}  // namespace

std::string_view KeepText(TextStore& store, std::string_view text) {
  if (text.empty()) return {};
  if (text.size() > store.room) {
    // A text never spans two blocks; the rest of the old block stays unused.
    std::size_t size = std::max(NextBlockSize(store), text.size());
    store.blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
    store.next = store.blocks.back().get();
    store.room = size;
  }
  char* copy = store.next;
  std::memcpy(copy, text.data(), text.size());
  store.next += text.size();
  store.room -= text.size();
  return {copy, text.size()};
}

void KeepTextBlocks(TextStore& into, TextStore& from) {
  for (auto& block : from.blocks) into.blocks.push_back(std::move(block));
  from = TextStore();
}

}  // namespace tarvelo
