/*
 * Writes a tiny picture, reads it back with stb_image to check size and row order, then checks
 * that a short buffer and an unwritable path are refused and logged.
 */
#include "engine/platform/png_writer.h"

#include <cstdio>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/core/log.h"

namespace eng {
namespace {

TEST(PngWriter, WritesRowsTopDownAndRefusesBadInput) {
  setLogEcho(false);
  const std::string path = testing::TempDir() + "stomp_png_test.png";
  // 2x2: top row red, bottom row blue.
  const std::vector<std::uint8_t> rgba = {255, 0, 0,   255, 255, 0, 0,   255,
                                          0,   0, 255, 255, 0,   0, 255, 255};
  ASSERT_TRUE(writePng(path, 2, 2, rgba));
  int w = 0, h = 0, n = 0;
  unsigned char* back = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(back[0], 255);
  // Byte 14 is the blue of the last pixel, bytes 12 to 15; flipped rows would put red there.
  EXPECT_EQ(back[2 * 2 * 4 - 2], 255);  // bottom-right blue
  stbi_image_free(back);
  std::remove(path.c_str());

  clearLog();
  // 4 x 4 needs 64 bytes and rgba holds 16.
  EXPECT_FALSE(writePng(path, 4, 4, rgba));  // too few pixels
  EXPECT_TRUE(logContains("no image to write"));
  EXPECT_FALSE(writePng("/nonexistent-dir/x.png", 2, 2, rgba));
  EXPECT_TRUE(logContains("cannot write /nonexistent-dir/x.png"));
}

}  // namespace
}  // namespace eng
