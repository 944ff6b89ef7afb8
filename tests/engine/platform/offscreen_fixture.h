#pragma once
// One offscreen window and renderer shared by the drawing tests: SDL's offscreen video driver on
// Mesa, no display. A machine without it fails these tests with the reason, never skips them.

#include <cstdlib>
#include <memory>
#include <string>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/mesh_builder.h"

namespace eng::test {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 200;

class OffscreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setLogEcho(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowConfig config;
    config.offscreen = true;
    config.width = kWidth;
    config.height = kHeight;
    window_ = Window::open(config, &error_);
    // Every frame drawn whole, so each test sees what it has just drawn.
    RenderOptions options;
    options.cacheMapViews = false;
    if (window_) renderer_ = GlRenderer::create(options, &error_);
    for (const LogLine& line : logLines()) {
      if (line.level == LogLevel::Error) error_ += "\n" + line.text;
    }
  }
  static void TearDownTestSuite() {
    renderer_.reset();
    window_.reset();
  }
  void SetUp() override {
    ASSERT_NE(window_, nullptr) << "no offscreen OpenGL context: " << error_;
    ASSERT_NE(renderer_, nullptr) << "the renderer did not start: " << error_;
    renderer_->setQuality(1);
  }

  Image draw(const FrameData& frame) {
    renderer_->render(frame, kWidth, kHeight);
    Image image = renderer_->readPixels(kWidth, kHeight);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return image;
  }
  GlRenderer& renderer() { return *renderer_; }

  static inline std::unique_ptr<Window> window_;
  static inline std::unique_ptr<GlRenderer> renderer_;
  static inline std::string error_;
};

inline MeshRef cubeMesh(glm::vec4 color = {1, 0, 0, 1}) {
  return MeshBuilder().box({0, 0, 0}, {1, 1, 1}, color).build();
}

inline bool isRed(glm::u8vec4 p) {
  return p.r > 60 && p.r > 2 * p.g && p.r > 2 * p.b;
}
inline bool isBlack(glm::u8vec4 p) {
  return p.r < 8 && p.g < 8 && p.b < 8;
}

// A camera at `position` with identity rotation: looking along +Z.
inline CameraView cameraAt(glm::vec3 position) {
  CameraView camera;
  camera.position = position;
  return camera;
}

}  // namespace eng::test
