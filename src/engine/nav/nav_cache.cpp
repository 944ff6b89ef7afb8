/*
 * Saves a NavMeshData as a fixed header, a tile table and the raw tile bytes, and loads it back.
 * Reading goes from cheap to costly checks: file size, header fields, payload, checksum, then each
 * tile's span and Detour header; the first failure ends it as Damaged. Writing builds the same
 * header and table, checksums them together with the bytes, fills a temporary file and renames it
 * over the target. Both directions use checksumOf, so changing what it covers makes existing files
 * fail to load.
 */
#include "engine/nav/nav_cache.h"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>

#include "engine/core/log.h"
#include "engine/nav/nav_input.h"

namespace eng {
namespace {

constexpr char kMagic[8] = {'S', 'T', 'M', 'P', 'N', 'A', 'V', '\0'};
// Raise this whenever CacheHeader or TileEntry changes, because the structs are written as raw
// memory and an old file would otherwise be read with the new layout.
constexpr std::uint32_t kCacheVersion = 1;

struct CacheHeader {
  char magic[8];
  std::uint32_t version;
  std::uint32_t tileCount;
  std::uint64_t inputHash;
  std::uint64_t payloadSize;  // tile table and tile bytes
  std::uint64_t checksum;     // of this header (with the field zeroed) and the payload
  float orig[3];
  float tileWidth;
  float tileHeight;
  std::int32_t maxTiles;
  std::int32_t maxPolys;
  // Fills the struct to 72 bytes. Without it the compiler would add four bytes of tail padding,
  // which the checksum would then cover with unspecified contents.
  std::uint32_t reserved;
};
static_assert(sizeof(CacheHeader) % 8 == 0);

// The offset counts from the start of the tile bytes, not of the file or the table. With three
// tiles the table takes 48 bytes, and offset 0 is the byte right after it.
struct TileEntry {
  std::uint64_t offset;
  std::uint64_t size;
};

// Drops the result of fclose, which is fine for reading; the writer closes by hand because it
// needs that result.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Takes the header by value so that zeroing the field leaves the caller's copy alone. The writer
// hashes before the checksum is known and the reader after, and zeroing makes both hash the same
// bytes.
std::uint64_t checksumOf(CacheHeader header, const std::vector<TileEntry>& table,
                         const std::vector<unsigned char>& bytes) {
  header.checksum = 0;
  std::uint64_t h = hashBytes(&header, sizeof header);
  h = hashBytes(table.data(), table.size() * sizeof(TileEntry), h);
  return hashBytes(bytes.data(), bytes.size(), h);
}

bool readExactly(std::FILE* f, void* out, std::size_t size) {
  return size == 0 || std::fread(out, 1, size, f) == size;
}

// The header's own fields, before any payload is read.
const char* headerProblem(const CacheHeader& h, std::uint64_t inputHash, std::uint64_t fileSize) {
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) return "not a navigation cache file";
  if (h.version != kCacheVersion) return "format version differs";
  if (h.inputHash != inputHash) return "input hash differs";
  // The subtraction cannot wrap, since the caller has already refused files smaller than the
  // header.
  if (h.payloadSize != fileSize - sizeof(CacheHeader)) return "size does not match the file";
  if (h.maxTiles <= 0 || h.maxPolys <= 0 || static_cast<std::uint32_t>(h.maxTiles) < h.tileCount)
    return "bad tile limits";
  if (!(std::isfinite(h.tileWidth) && h.tileWidth > 0.0f && h.tileWidth == h.tileHeight))
    return "bad tile size";
  // Keeps the reader's payload size minus table size from wrapping, and bounds the table's
  // allocation by the real file size.
  if (h.payloadSize < std::uint64_t{h.tileCount} * sizeof(TileEntry)) return "tile table truncated";
  return nullptr;
}

const char* tileProblem(const TileEntry& tile, std::size_t bytesSize, const unsigned char* base) {
  // The offset is compared before the subtraction so that it cannot wrap: with 100 bytes and
  // offset 120, 100 - 120 would be a huge number and pass. The minimum size allows the header to
  // be read below.
  if (tile.offset % kNavTileAlignment != 0 || tile.size < sizeof(dtMeshHeader) ||
      tile.offset > bytesSize || tile.size > bytesSize - tile.offset) {
    return "tile outside the payload";
  }
  const auto* header = reinterpret_cast<const dtMeshHeader*>(base + tile.offset);
  if (header->magic != DT_NAVMESH_MAGIC || header->version != DT_NAVMESH_VERSION)
    return "tile header is not Detour's";
  return nullptr;
}

NavCacheRead damaged(const std::string& problem) {
  return {NavCacheStatus::Damaged, std::nullopt, problem};
}

}  // namespace

std::filesystem::path defaultNavCacheDir() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  // A relative or empty value is ignored, and the next choice is tried.
  if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "stomp" / "nav";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/')
    return std::filesystem::path(home) / ".cache" / "stomp" / "nav";
  std::error_code ec;
  return std::filesystem::temp_directory_path(ec) / "stomp" / "nav";
}

std::filesystem::path navCacheFile(const std::filesystem::path& dir, std::uint64_t inputHash) {
  char name[32];
  // Sixteen hex digits, the extension and the terminator take 25 of the 32 characters; hash 255
  // gives 00000000000000ff.navmesh.
  std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(inputHash));
  return dir / name;
}

NavCacheRead readNavCache(const std::filesystem::path& file, std::uint64_t inputHash) {
  std::error_code ec;
  const std::uint64_t fileSize = std::filesystem::file_size(file, ec);
  // A failure to get the size counts as Missing, with no problem text, so a first run is not
  // reported as damage.
  if (ec) return {NavCacheStatus::Missing, std::nullopt, {}};
  File f(std::fopen(file.c_str(), "rb"));
  if (!f) return damaged("cannot be opened");
  CacheHeader header;
  if (fileSize < sizeof header || !readExactly(f.get(), &header, sizeof header))
    return damaged("shorter than its header");
  if (const char* problem = headerProblem(header, inputHash, fileSize)) return damaged(problem);

  std::vector<TileEntry> table(header.tileCount);
  NavMeshData data;
  data.bytes.resize(header.payloadSize - table.size() * sizeof(TileEntry));
  if (!readExactly(f.get(), table.data(), table.size() * sizeof(TileEntry)) ||
      !readExactly(f.get(), data.bytes.data(), data.bytes.size())) {
    return damaged("read failed");
  }
  // Must come before the table is used: the spans below are only examined once the bytes are known
  // to be those that were hashed.
  if (checksumOf(header, table, data.bytes) != header.checksum) return damaged("checksum differs");
  for (const TileEntry& tile : table) {
    if (const char* problem = tileProblem(tile, data.bytes.size(), data.bytes.data()))
      return damaged(problem);
    data.tiles.push_back(
        {static_cast<std::size_t>(tile.offset), static_cast<std::size_t>(tile.size)});
  }
  std::memcpy(data.params.orig, header.orig, sizeof header.orig);
  data.params.tileWidth = header.tileWidth;
  data.params.tileHeight = header.tileHeight;
  data.params.maxTiles = header.maxTiles;
  data.params.maxPolys = header.maxPolys;
  return {NavCacheStatus::Loaded, std::move(data), {}};
}

bool writeNavCache(const std::filesystem::path& file, std::uint64_t inputHash,
                   const NavMeshData& data) {
  CacheHeader header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.version = kCacheVersion;
  header.tileCount = static_cast<std::uint32_t>(data.tiles.size());
  header.inputHash = inputHash;
  std::memcpy(header.orig, data.params.orig, sizeof header.orig);
  header.tileWidth = data.params.tileWidth;
  header.tileHeight = data.params.tileHeight;
  header.maxTiles = data.params.maxTiles;
  header.maxPolys = data.params.maxPolys;
  std::vector<TileEntry> table;
  for (const NavTileSpan& tile : data.tiles) table.push_back({tile.offset, tile.size});
  header.payloadSize = table.size() * sizeof(TileEntry) + data.bytes.size();
  header.checksum = checksumOf(header, table, data.bytes);

  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp = file;
  // Process id and counter keep two processes, or two threads of one, from writing the same
  // temporary file. It sits beside the target, so the rename stays within one file system.
  temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  bool ok = false;
  if (File f{std::fopen(temp.c_str(), "wb")}) {
    ok = std::fwrite(&header, sizeof header, 1, f.get()) == 1 &&
         std::fwrite(table.data(), sizeof(TileEntry), table.size(), f.get()) == table.size() &&
         std::fwrite(data.bytes.data(), 1, data.bytes.size(), f.get()) == data.bytes.size();
    // Buffered data may reach the disk only here, so a full disk can first show up in fclose. It
    // stands before ok so that the file is closed even after a failed write.
    ok = std::fclose(f.release()) == 0 && ok;
  }
  // A successful rename clears ec, so an error left over from creating the directories no longer
  // counts.
  if (ok) std::filesystem::rename(temp, file, ec);
  if (!ok || ec) {
    std::filesystem::remove(temp, ec);
    logWarning("nav: [cache] could not write " + file.string());
    return false;
  }
  return true;
}

}  // namespace eng
