#pragma once
// Names a stretch of GL calls for frame debuggers (apitrace, RenderDoc) and GL debug output: the
// group opens when this is made and closes when it goes. Where the driver has no debug groups
// (neither GL 4.3 nor KHR_debug), it does nothing.
//
//   const gl::DebugGroup group("shadows");

namespace eng::gl {

class DebugGroup {
 public:
  explicit DebugGroup(const char* name);
  ~DebugGroup();
  DebugGroup(const DebugGroup&) = delete;
  DebugGroup& operator=(const DebugGroup&) = delete;

 private:
  bool open_;
};

}  // namespace eng::gl
