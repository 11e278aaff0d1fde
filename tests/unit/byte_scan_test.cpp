#include "model/byte_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvelo {
namespace {

// Every length a text may have against the sixteen bytes looked at together,
// and every place of the byte looked for in it.
TEST(FindControlByteTest, FindsTheFirstStopByteWhereverItStands) {
  for (std::size_t length = 0; length <= 40; ++length) {
    const std::string plain(length, 'x');
    EXPECT_EQ(FindControlByte(plain.data(), plain.data() + length),
              plain.data() + length);
    for (std::size_t at = 0; at < length; ++at) {
      for (char stop : {'\x1a', '\0', '\x7f', ';', '\t'}) {
        std::string text = plain;
        text[at] = stop;
        const char* end = text.data() + length;
        const bool control = stop != ';' && stop != '\t';
        EXPECT_EQ(FindControlByte(text.data(), end),
                  control ? text.data() + at : end)
            << length << " " << at << " " << int(stop);
        EXPECT_EQ(FindControlByte<true>(text.data(), end),
                  stop != '\t' ? text.data() + at : end)
            << length << " " << at << " " << int(stop);
      }
    }
  }
}

}  // namespace
}  // namespace tarvelo
