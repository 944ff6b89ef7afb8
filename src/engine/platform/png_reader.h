#pragma once
// PNG files into RGBA pixels (rows top to bottom), through stb_image.

#include <filesystem>
#include <optional>

#include "engine/render/texture.h"

namespace eng {

// Empty when the file is missing or is not a PNG it can read; nothing is logged, so callers
// that treat a missing file as normal (caches) stay quiet.
std::optional<Image> readPng(const std::filesystem::path& file);

}  // namespace eng
