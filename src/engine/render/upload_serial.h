#pragma once
// The key of CPU-side data (a mesh, a texture) in the renderer's upload caches. Unique per object
// for the life of the process: a copy is new data to upload, so it gets a serial of its own;
// a move keeps it.

#include <atomic>
#include <cstdint>

namespace eng {

class UploadSerial {
 public:
  UploadSerial() : value_(next()) {}
  UploadSerial(const UploadSerial&) : value_(next()) {}
  UploadSerial& operator=(const UploadSerial&) {
    value_ = next();
    return *this;
  }
  UploadSerial(UploadSerial&&) noexcept = default;
  UploadSerial& operator=(UploadSerial&&) noexcept = default;

  std::uint64_t value() const { return value_; }

 private:
  static std::uint64_t next() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
  }
  std::uint64_t value_;
};

}  // namespace eng
