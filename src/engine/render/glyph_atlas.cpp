/*
 * Turns TrueType files into coverage bitmaps with a table of glyph positions, on demand.
 * FontLibrary::atlas loads a face the first time it is asked for, rounds the size and bakes one
 * atlas per face and size, which later calls share. An atlas keeps a plain pointer to its face for
 * kerning, so the face must outlive it; the library owns both. decodeUtf8 supplies the code points
 * that glyph() and kerning() take.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include "engine/core/log.h"

namespace eng {
namespace {

struct Range {
  char32_t first;
  int count;
};
// Start and count, so the blocks run 32 to 126, 160 to 383, 0x2010 to 0x2027, and 0x20AC alone.
// The first must keep '?' (63), which glyph() falls back on.
constexpr Range kRanges[] = {{32, 95}, {160, 224}, {0x2010, 0x18}, {0x20AC, 1}};

// Counts from 1, so 0 stays the mark of an atlas that was not baked; the atomic keeps numbers
// unique across threads.
std::uint64_t nextSerial() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

const stbtt_fontinfo* fontInfo(const FontFace& face) {
  return static_cast<const stbtt_fontinfo*>(face.info());
}

// Packs every range into a square bitmap of `size`; false when they do not fit.
bool packInto(const FontFace& face, float pixelSize, int size, std::vector<std::uint8_t>& bitmap,
              std::vector<std::vector<stbtt_packedchar>>& packed) {
  bitmap.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
  stbtt_pack_context context;
  // The 1 is the padding in pixels between glyphs, which keeps filtered sampling from picking up a
  // neighbour's edge.
  if (!stbtt_PackBegin(&context, bitmap.data(), size, size, 0, 1, nullptr)) return false;
  // Horizontal oversampling keeps small text sharp at fractional pen positions.
  const unsigned int oversample = pixelSize < 40.0f ? 2 : 1;
  // Below 40 pixels each glyph takes twice the columns in the bitmap, while the offsets and
  // advance that stb_truetype returns stay in unstretched pixels.
  stbtt_PackSetOversampling(&context, oversample, 1);
  std::vector<stbtt_pack_range> ranges;
  packed.assign(std::size(kRanges), {});
  for (std::size_t i = 0; i < std::size(kRanges); ++i) {
    // Sized before its address is taken below, because the packer writes through that pointer.
    packed[i].resize(static_cast<std::size_t>(kRanges[i].count));
    stbtt_pack_range range{};
    range.font_size = pixelSize;
    range.first_unicode_codepoint_in_range = static_cast<int>(kRanges[i].first);
    range.num_chars = kRanges[i].count;
    range.chardata_for_range = packed[i].data();
    ranges.push_back(range);
  }
  const int ok = stbtt_PackFontRanges(&context, face.data().data(), 0, ranges.data(),
                                      static_cast<int>(ranges.size()));
  // Runs before the result is looked at, so the packer's memory is released on failure too.
  stbtt_PackEnd(&context);
  return ok != 0;
}

}  // namespace

FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    logError("render: [font] cannot open " + path);
    return nullptr;
  }
  std::unique_ptr<FontFace> face(new FontFace());
  // The font info set up below points into these bytes instead of copying them, so data_ must stay
  // unchanged for as long as the face lives.
  face->data_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  auto info = std::make_shared<stbtt_fontinfo>();
  const int offset = stbtt_GetFontOffsetForIndex(face->data_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(info.get(), face->data_.data(), offset)) {
    logError("render: [font] not a TrueType font: " + path);
    return nullptr;
  }
  // The shared_ptr<void> remembers how to delete a stbtt_fontinfo, which lets the header do
  // without the stb types.
  face->info_ = info;
  return face;
}

std::unique_ptr<GlyphAtlas> GlyphAtlas::bake(const FontFace& face, float pixelSize) {
  auto atlas = std::make_unique<GlyphAtlas>();
  std::vector<std::vector<stbtt_packedchar>> packed;
  int size = 256;
  while (!packInto(face, pixelSize, size, atlas->coverage_, packed)) {
    size *= 2;
    // Tested after doubling: 256, 512, 1024, 2048 and 4096 are tried, 8192 is not.
    if (size > 4096) {
      logError("render: [font] glyphs do not fit an atlas at this size");
      return nullptr;
    }
  }
  atlas->face_ = &face;
  atlas->width_ = atlas->height_ = size;
  atlas->pixelSize_ = pixelSize;
  const stbtt_fontinfo* info = fontInfo(face);
  atlas->scale_ = stbtt_ScaleForPixelHeight(info, pixelSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(info, &ascent, &descent, &gap);
  atlas->ascent_ = static_cast<float>(ascent) * atlas->scale_;
  // Fonts give the descent as a negative number, hence the sign. With ascent 1900, descent -500,
  // gap 0 and 24 pixels, the scale is 24 / 2400 = 0.01, so 19 above, 5 below and a line height of
  // 24.
  atlas->descent_ = -static_cast<float>(descent) * atlas->scale_;
  atlas->lineHeight_ = static_cast<float>(ascent - descent + gap) * atlas->scale_;
  const float inv = 1.0f / static_cast<float>(size);
  for (std::size_t r = 0; r < std::size(kRanges); ++r) {
    for (int i = 0; i < kRanges[r].count; ++i) {
      const stbtt_packedchar& c = packed[r][static_cast<std::size_t>(i)];
      GlyphInfo g;
      g.u0 = c.x0 * inv;
      g.v0 = c.y0 * inv;
      g.u1 = c.x1 * inv;
      g.v1 = c.y1 * inv;
      g.x0 = c.xoff;
      g.y0 = c.yoff;
      g.x1 = c.xoff2;
      g.y1 = c.yoff2;
      g.advance = c.xadvance;
      // Every code point of the ranges gets an entry, even one the font has no shape for, so the
      // fallback in glyph() concerns only those outside the ranges.
      atlas->glyphs_[kRanges[r].first + static_cast<char32_t>(i)] = g;
    }
  }
  atlas->serial_ = nextSerial();
  return atlas;
}

const GlyphInfo& GlyphAtlas::glyph(char32_t codepoint) const {
  auto found = glyphs_.find(codepoint);
  if (found == glyphs_.end()) found = glyphs_.find(U'?');
  return found->second;
}

float GlyphAtlas::kerning(char32_t left, char32_t right) const {
  return static_cast<float>(stbtt_GetCodepointKernAdvance(fontInfo(*face_), static_cast<int>(left),
                                                          static_cast<int>(right))) *
         scale_;
}

FontLibrary::FontLibrary(std::string regularPath, std::string boldPath) {
  faces_[0].path = std::move(regularPath);
  faces_[1].path = std::move(boldPath);
}

const GlyphAtlas* FontLibrary::atlas(bool bold, float pixelSize) {
  Face& face = faces_[bold ? 1 : 0];
  if (!face.tried) {
    // Set before loading, so a missing file is tried and logged once, not at each text drawn.
    face.tried = true;
    face.face = FontFace::load(face.path);
  }
  if (!face.face) return nullptr;
  // 12.6 and 13.4 both share the atlas for 13, and 300 is baked at 256, so callers should measure
  // with the atlas's own pixelSize().
  const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 4, 256);
  auto& slot = face.atlases[size];
  if (!slot) slot = GlyphAtlas::bake(*face.face, static_cast<float>(size));
  return slot.get();
}

std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (byte < 0x80) {
      cp = byte;
    } else if ((byte & 0xE0) == 0xC0) {
      // The lead byte gives the top bits and each following byte six more: C3 A9 starts with 3,
      // then 3 * 64 + 41 = 0xE9.
      cp = byte & 0x1F;
      extra = 1;
    } else if ((byte & 0xF0) == 0xE0) {
      cp = byte & 0x0F;
      extra = 2;
    } else if ((byte & 0xF8) == 0xF0) {
      cp = byte & 0x07;
      extra = 3;
    } else {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    if (i + static_cast<std::size_t>(extra) >= text.size()) {  // cut short
      out.push_back(U'\uFFFD');
      break;
    }
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!valid) {
      out.push_back(U'\uFFFD');
      // Moves on by one byte only, so the byte that broke the sequence is read again: C3 41 gives
      // U+FFFD and then 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace eng
