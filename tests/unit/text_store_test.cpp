#include "model/text_store.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvelo {
namespace {

// Texts of every size, among them some larger than a block, keep their bytes
// while the store fills many blocks and after it has been moved.
TEST(TextStoreTest, KeptTextsStayIntactAcrossBlocksAndMoves) {
  TextStore store;
  std::vector<std::string> texts;
  std::vector<std::string_view> kept;
  for (int i = 0; i < 20000; ++i) {
    std::size_t size = i % 1000 == 999 ? (std::size_t{3} << 20) : i % 300;
    texts.push_back(std::string(size, static_cast<char>('a' + i % 26)));
    kept.push_back(KeepText(store, texts.back()));
  }
  TextStore moved = std::move(store);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(kept[i], texts[i]) << "text " << i;
  }
  EXPECT_TRUE(KeepText(moved, "").empty());
}

}  // namespace
}  // namespace tarvelo
