#pragma once
// Glyph atlases baked with stb_truetype: one single-channel bitmap per font face and pixel size,
// holding Latin-1, Latin Extended-A and common punctuation. The UI renderer uploads an atlas when
// its serial is new.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct GlyphInfo {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates, v from the top row
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels from the pen, y down from the baseline
  float advance = 0;                     // pixels
};

class FontFace;

class GlyphAtlas {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& coverage() const { return coverage_; }  // top row first
  float pixelSize() const { return pixelSize_; }
  float ascent() const { return ascent_; }    // pixels above the baseline
  float descent() const { return descent_; }  // pixels below (positive)
  float lineHeight() const { return lineHeight_; }
  // The glyph for a code point; unknown ones map to '?'.
  const GlyphInfo& glyph(char32_t codepoint) const;
  float kerning(char32_t left, char32_t right) const;  // pixels
  std::uint64_t serial() const { return serial_; }

  static std::unique_ptr<GlyphAtlas> bake(const FontFace& face, float pixelSize);

 private:
  const FontFace* face_ = nullptr;
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> coverage_;
  float pixelSize_ = 0, ascent_ = 0, descent_ = 0, lineHeight_ = 0, scale_ = 0;
  std::map<char32_t, GlyphInfo> glyphs_;
  std::uint64_t serial_ = 0;
};

// A loaded TrueType file.
class FontFace {
 public:
  // Null, with an error logged, when the file cannot be read or parsed.
  static std::unique_ptr<FontFace> load(const std::string& path);
  ~FontFace();
  const std::vector<unsigned char>& data() const { return data_; }
  const void* info() const { return info_.get(); }  // stbtt_fontinfo

 private:
  FontFace() = default;
  std::vector<unsigned char> data_;
  std::shared_ptr<void> info_;
};

// The UI fonts (DejaVu Sans regular and bold) and their atlases by pixel size.
class FontLibrary {
 public:
  explicit FontLibrary(std::string regularPath = kDefaultRegular,
                       std::string boldPath = kDefaultBold);
  // Null when the face could not be loaded (logged once).
  const GlyphAtlas* atlas(bool bold, float pixelSize);

  static constexpr const char* kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kDefaultBold =
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

 private:
  struct Face {
    std::string path;
    std::unique_ptr<FontFace> face;
    bool tried = false;
    std::map<int, std::unique_ptr<GlyphAtlas>> atlases;  // by whole pixel size
  };
  Face faces_[2];
};

// Decodes UTF-8; malformed bytes come out as U+FFFD.
std::u32string decodeUtf8(const std::string& text);

}  // namespace eng
