#include "render/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lodra::render {
namespace {

// The test vectors of the standard: every length of the last group.
TEST(Base64, EncodesEachLengthOfTheLastGroup) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xff\xfe", "//4="},
  };
  for (const auto& [text, expected] : cases) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    std::string out = "<";
    append_base64(out, bytes);
    EXPECT_EQ(out, "<" + expected) << text;
  }
}

}  // namespace
}  // namespace lodra::render
