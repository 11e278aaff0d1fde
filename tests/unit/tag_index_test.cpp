#include "readers/tosser/tag_index.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/ascii_case.h"

namespace tarvelo {
namespace {

TEST(TagIndexTest, UpperCasesEightBytesAsOneByteIsUpperCased) {
  // Every byte at every place, between neighbours that would carry into it
  // or take a carry from it.
  for (int byte = 0; byte < 256; ++byte) {
    for (int place = 0; place < 8; ++place) {
      for (char neighbour : {'\0', 'z', '\x7f', '\xff'}) {
        std::string text(8, neighbour);
        text[place] = static_cast<char>(byte);
        std::uint64_t bytes;
        std::memcpy(&bytes, text.data(), 8);
        bytes = UpperCaseBytes(bytes);
        std::string upper(8, ' ');
        std::memcpy(upper.data(), &bytes, 8);
        EXPECT_EQ(upper, UpperCaseText(text)) << byte << " at " << place;
      }
    }
  }
}

}  // namespace
}  // namespace tarvelo
