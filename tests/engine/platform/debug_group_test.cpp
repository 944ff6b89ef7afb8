// Each render pass runs inside a named GL debug group, so a frame debugger shows the frame by
// pass.

#include <string>
#include <vector>

#include "offscreen_fixture.h"

namespace eng::test {
namespace {

void GLAPIENTRY recordGroup(GLenum /*source*/, GLenum type, GLuint /*id*/, GLenum /*severity*/,
                            GLsizei length, const GLchar* message, const void* user) {
  if (type != GL_DEBUG_TYPE_PUSH_GROUP) return;
  auto* groups = static_cast<std::vector<std::string>*>(const_cast<void*>(user));
  groups->emplace_back(message, static_cast<std::size_t>(length));
}

using DebugGroups = OffscreenTest;

TEST_F(DebugGroups, EveryPassOfAFrameIsNamedInOrder) {
  std::vector<std::string> groups;
  glEnable(GL_DEBUG_OUTPUT);
  glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
  glDebugMessageCallback(recordGroup, &groups);
  FrameData frame;
  frame.cameras.push_back(cameraAt({0, 0, -5}));
  frame.cameras.push_back(cameraAt({0, 0, -8}));
  DrawItem cube;
  cube.mesh = cubeMesh();
  frame.items.push_back(cube);
  renderer().render(frame, kWidth, kHeight);
  renderer().drawOverlay({}, kWidth, kHeight);
  glDebugMessageCallback(nullptr, nullptr);
  glDisable(GL_DEBUG_OUTPUT);
  EXPECT_EQ(groups,
            (std::vector<std::string>{"shadows", "scene", "scene", "resolve", "ui", "overlay"}));
  GLint depth = -1;
  glGetIntegerv(GL_DEBUG_GROUP_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 1);  // every group closed again
}

}  // namespace
}  // namespace eng::test
