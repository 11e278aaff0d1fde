#ifndef TARVELO_MODEL_TEXT_STORE_H_
#define TARVELO_MODEL_TEXT_STORE_H_

// The texts of the area records, kept in large blocks that are released
// together with the run. A list of a million areas would otherwise make
// several million small allocations in list order and release them in the
// sorted order, which costs more than reading the list.
//
// Invariant: a text once kept stays where it is until the store goes; the
// views that KeepText hands out stay valid while the store lives, also
// when the store is moved.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace tarvelo {

struct TextStore {
  std::vector<std::unique_ptr<char[]>> blocks;
  char* next = nullptr;
  std::size_t room = 0;
};

// Copies `text` into `store` and returns the copy.
std::string_view KeepText(TextStore& store, std::string_view text);

// Moves the blocks of `from` (a worker's store) into `into`: the views into
// them stay valid, and they go with `into`.
void KeepTextBlocks(TextStore& into, TextStore& from);

}  // namespace tarvelo

#endif  // TARVELO_MODEL_TEXT_STORE_H_
