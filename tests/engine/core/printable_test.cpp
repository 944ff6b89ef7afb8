/*
 * Checks that printable() turns arbitrary bytes into a single line of valid UTF-8, and that text
 * sent to the log comes out in the same form.
 */
#include "engine/core/printable.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace {

TEST(Printable, OutsideTextBecomesOneLineOfValidUtf8) {
  struct Case {
    std::string in;
    std::string out;
  };
  // The nul case passes its length, 8, because a string built from the bare literal would end at
  // the nul.
  const Case cases[] = {
      {"plain text", "plain text"},
      {"two\nlines\r\tand a tab", "two\\nlines\\r\\tand a tab"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"\xff\x80\xfe", "\\xFF\\x80\\xFE"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\xa6\x96", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\xa6\x96"},
      {"overlong \xc0\xaf", "overlong \\xC0\\xAF"},
      {"surrogate \xed\xa0\x80", "surrogate \\xED\\xA0\\x80"},
      {"cut \xc3", "cut \\xC3"},
      {"del \x7f", "del \\x7F"},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::printable(c.in), c.out) << c.out;
  // The limit covers the kept text only: the dots come on top, so a limit of 10 yields 13
  // characters. The log size check below adds 3 for the same reason.
  EXPECT_EQ(eng::printable(std::string(5000, 'a'), 10), "aaaaaaaaaa...");
}

TEST(Printable, EveryLogEntryIsOneLine) {
  eng::setLogEcho(false);
  eng::clearLog();
  eng::logError("quick check said:\n*** in database main ***\nPage 3: \xff");
  eng::logInfo(std::string(1 << 20, 'x'));
  const auto lines = eng::logLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "quick check said:\\n*** in database main ***\\nPage 3: \\xFF");
  EXPECT_LE(lines[1].text.size(), eng::kPrintableLimit + 3);
}

}  // namespace
