/*
 * Encodes RGBA pixels as a PNG, streaming the encoder's output through a callback into a C file.
 * Errors from the write, flush and close steps are gathered and reported together at the end.
 */
#include "engine/platform/png_writer.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"

namespace eng {
namespace {

struct PngFile {
  std::FILE* file = nullptr;
  bool failed = false;
};

// stb's own file writer ignores short writes; this one notices them (a full disk, /dev/full).
void writeChunk(void* context, void* data, int size) {
  auto& out = *static_cast<PngFile*>(context);
  // After one failed write the remaining chunks are dropped, as the callback cannot stop the
  // encoder.
  if (out.failed || size <= 0) return;
  if (std::fwrite(data, 1, static_cast<std::size_t>(size), out.file) !=
      static_cast<std::size_t>(size)) {
    out.failed = true;
  }
}

}  // namespace

bool writePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba) {
  // Checked before fopen, which would truncate an existing file. Widening before multiplying keeps
  // large sizes from overflowing int.
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    logError("platform: [png] no image to write to " + path);
    return false;
  }
  PngFile out{std::fopen(path.c_str(), "wb")};
  if (!out.file) {
    logError("platform: [png] cannot write " + path + ": " + std::strerror(errno));
    return false;
  }
  const int encoded =
      stbi_write_png_to_func(writeChunk, &out, width, height, 4, rgba.data(), width * 4);
  // Small writes can sit in the stdio buffer, so a full disk may only show up here.
  const bool flushed = std::fflush(out.file) == 0 && !std::ferror(out.file);
  // Saved now because fclose can change errno.
  const int flushError = errno;
  const bool closed = std::fclose(out.file) == 0;
  if (!encoded || out.failed || !flushed || !closed) {
    logError("platform: [png] cannot write " + path + ": " +
             (encoded ? std::strerror(flushError ? flushError : EIO) : "encoding failed"));
    return false;
  }
  return true;
}

bool writePng(const std::string& path, const Image& image) {
  return writePng(path, image.width, image.height, image.rgba);
}

}  // namespace eng
