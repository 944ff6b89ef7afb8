#pragma once
// GPU copies of textures and glyph atlases, uploaded on first use and dropped with their last
// owner.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/render/glyph_atlas.h"
#include "engine/render/texture.h"

namespace eng::gl {

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The GL texture for `texture`; the white texture when it is null or empty.
  GLuint get(const TextureRef& texture);
  // The single-channel atlas texture (coverage in red).
  GLuint get(const GlyphAtlas& atlas);
  GLuint white() const { return white_; }
  void collect();
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    std::weak_ptr<const Texture> texture;
    std::uint64_t serial = 0;
    GLuint id = 0;
    std::size_t bytes = 0;
  };
  GLuint white_ = 0;
  std::unordered_map<const Texture*, Entry> textures_;
  std::unordered_map<std::uint64_t, GLuint> atlases_;  // by atlas serial
  std::size_t bytes_ = 0;
};

}  // namespace eng::gl
