/*
 * Turns CPU pixels into GL textures on first request and returns the same id for as long as the
 * source's serial stays the same. Images are keyed by address and hold only a weak pointer, so
 * collect() can delete those whose owner is gone; glyph atlases are keyed by serial alone. One
 * creation helper serves both kinds and the white fallback. The GL context must be current for
 * construction, destruction and everything that uploads or deletes.
 */
#include "engine/render/gl/gl_texture_cache.h"

namespace eng::gl {
namespace {

GLuint createTexture(int width, int height, GLenum format, const void* pixels, bool smooth,
                     bool mipmaps) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Rows arrive without padding. Under GL's default alignment of 4, a one-channel atlas 5 pixels
  // wide would be read as if each row took 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLint internal = format == GL_RED ? GL_R8 : GL_RGBA8;
  glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  const GLint mag = smooth ? GL_LINEAR : GL_NEAREST;
  GLint min = mag;
  // Nearest filtering reads level 0 alone, so a texture that is not smooth gets no mipmaps even
  // when they are asked for.
  if (mipmaps && smooth) {
    glGenerateMipmap(GL_TEXTURE_2D);
    min = GL_LINEAR_MIPMAP_LINEAR;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace

TextureCache::TextureCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = createTexture(1, 1, GL_RGBA, white, false, false);
}

TextureCache::~TextureCache() {
  glDeleteTextures(1, &white_);
  for (auto& [key, entry] : textures_) glDeleteTextures(1, &entry.id);
  for (auto& [key, id] : atlases_) glDeleteTextures(1, &id);
}

GLuint TextureCache::get(const TextureRef& texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->rgba().size() < static_cast<std::size_t>(texture->width * texture->height) * 4) {
    return white_;
  }
  auto found = textures_.find(texture.get());
  // An address can be reused by a later texture, so a hit counts only if the serial matches too.
  if (found != textures_.end() && found->second.serial == texture->serial()) {
    return found->second.id;
  }
  if (found != textures_.end()) {
    glDeleteTextures(1, &found->second.id);
    bytes_ -= found->second.bytes;
    textures_.erase(found);
  }
  Entry entry;
  entry.texture = texture;
  entry.serial = texture->serial();
  entry.id = createTexture(texture->width, texture->height, GL_RGBA, texture->rgba().data(),
                           texture->smooth, true);
  // Counts the uploaded pixels only; the mipmaps take about a third more.
  entry.bytes = texture->rgba().size();
  bytes_ += entry.bytes;
  textures_.emplace(texture.get(), entry);
  return entry.id;
}

GLuint TextureCache::get(const GlyphAtlas& atlas) {
  auto found = atlases_.find(atlas.serial());
  if (found != atlases_.end()) return found->second;
  const GLuint id =
      createTexture(atlas.width(), atlas.height(), GL_RED, atlas.coverage().data(), true, false);
  bytes_ += atlas.coverage().size();
  atlases_.emplace(atlas.serial(), id);
  return id;
}

void TextureCache::collect() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.texture.expired()) {
      glDeleteTextures(1, &it->second.id);
      bytes_ -= it->second.bytes;
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng::gl
