#pragma once
// A change to stored progress: one or more writes that reach the file together, in one
// transaction, or not at all (a purchase stores the dinosaur and the new balance as one).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

enum class PrefsKind { Int, String };

struct StoredWrite {
  enum class Op { SetInt, SetString, AddInt };
  Op op = Op::SetInt;
  std::string key;
  std::int64_t number = 0;  // the value of SetInt, the amount of AddInt
  std::string text;         // the value of SetString
};

// One value of a batch stored together (Prefs::setAll).
struct PrefsWrite {
  using Value = std::variant<std::int32_t, std::string>;
  std::string key;
  Value value;
};

class PrefsChange {
 public:
  PrefsChange& setInt(std::string_view key, std::int32_t value);
  PrefsChange& setString(std::string_view key, std::string_view value);
  // The value stored under `key` (0 when absent or a string) plus `amount`, held to the 32-bit
  // range instead of wrapping. Done in one statement, so no other writer can come in between.
  PrefsChange& addInt(std::string_view key, std::int64_t amount);

  const std::vector<StoredWrite>& writes() const { return writes_; }
  bool empty() const { return writes_.empty(); }

 private:
  std::vector<StoredWrite> writes_;
};

// A key's value as the store holds it; no kind means absent.
struct StoredValue {
  std::optional<PrefsKind> kind;
  std::int32_t number = 0;
  std::string text;
};

// `value` after `write` (which must be for the same key).
void applyWrite(StoredValue& value, const StoredWrite& write);

// Arithmetic on stored values: the result held to [INT32_MIN, INT32_MAX] instead of wrapping.
std::int32_t saturatedAdd(std::int64_t base, std::int64_t amount);
std::int32_t saturatedMultiply(std::int32_t value, std::int32_t factor);

}  // namespace eng
