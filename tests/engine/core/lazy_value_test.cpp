// Values made on their first read: made once, even when threads race to read them first.

#include "engine/core/lazy_value.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace eng {
namespace {

TEST(LazyValueTest, MakesTheValueOnceOnItsFirstRead) {
  int made = 0;
  const LazyValue<std::string> lazy([&] {
    ++made;
    return std::string("roar");
  });
  EXPECT_FALSE(lazy.ready());
  EXPECT_EQ(made, 0);
  EXPECT_EQ(lazy.get(), "roar");
  EXPECT_EQ(lazy.get(), "roar");
  EXPECT_TRUE(lazy.ready());
  EXPECT_EQ(made, 1);
  // Built from a finished value instead of a maker, it is ready before anything reads it.
  const LazyValue<std::string> given(std::string("stomp"));
  EXPECT_TRUE(given.ready());
  EXPECT_EQ(given.get(), "stomp");
}

TEST(LazyValueTest, ThreadsReadingFirstTogetherShareOneMaking) {
  std::atomic<int> made{0};
  const LazyValue<std::vector<int>> lazy([&] {
    ++made;
    return std::vector<int>(10000, 7);
  });
  // Counts the readers that saw both the full length and the right last element, so a vector seen
  // half made would leave the total below 8.
  std::atomic<int> right{0};
  std::vector<std::thread> readers;
  readers.reserve(8);
  for (int t = 0; t < 8; ++t) {
    readers.emplace_back([&] {
      if (lazy.get().size() == 10000 && lazy.get().back() == 7) ++right;
    });
  }
  // The readers hold references to this test's locals, so they are joined before the counts are
  // checked and before those locals go away.
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(made.load(), 1);
  EXPECT_EQ(right.load(), 8);
}

TEST(LazyValueTest, ACopyReadsTheOriginalsValueAndGoesItsOwnWay) {
  int made = 0;
  // The result tells which run made it: the first gives 10, a second would give 20.
  const LazyValue<int> lazy([&] { return ++made * 10; });
  LazyValue<int> copy(lazy);  // makes the original's value
  EXPECT_TRUE(lazy.ready());
  EXPECT_EQ(copy.get(), 10);
  copy.set(11);
  EXPECT_EQ(copy.get(), 11);
  EXPECT_EQ(lazy.get(), 10);
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace eng
