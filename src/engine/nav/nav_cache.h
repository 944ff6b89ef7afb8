#pragma once
// The navigation mesh's disk cache: one file per input hash. A file is used only when its header
// (magic, format version, input hash, sizes) and the checksum of its payload all match; anything
// else counts as damaged and is baked again. Files are written to a temporary name and renamed,
// so a reader never sees half a file. The layout is the machine's own (little-endian floats); a
// file copied from another kind of machine fails its checks and is rebuilt.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/nav/nav_mesh_data.h"

namespace eng {

// $XDG_CACHE_HOME/stomp/nav, else ~/.cache/stomp/nav, else the system temporary directory.
std::filesystem::path defaultNavCacheDir();

std::filesystem::path navCacheFile(const std::filesystem::path& dir, std::uint64_t inputHash);

enum class NavCacheStatus { Loaded, Missing, Damaged };

struct NavCacheRead {
  NavCacheStatus status = NavCacheStatus::Missing;
  std::optional<NavMeshData> data;
  std::string problem;  // why a damaged file was refused
};

NavCacheRead readNavCache(const std::filesystem::path& file, std::uint64_t inputHash);

// Creates the directory as needed; false (with a warning logged) when the file cannot be written.
bool writeNavCache(const std::filesystem::path& file, std::uint64_t inputHash,
                   const NavMeshData& data);

}  // namespace eng
