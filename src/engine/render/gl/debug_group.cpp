/*
 * Brackets GL calls in a named group, remembering whether one was pushed so that the destructor
 * pops only then.
 */
#include "engine/render/gl/debug_group.h"

#include <epoxy/gl.h>

namespace eng::gl {
namespace {

bool debugGroupsAvailable() {
  return epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_KHR_debug");
}

}  // namespace

DebugGroup::DebugGroup(const char* name) : open_(debugGroupsAvailable()) {
  // Length -1 means the name is null-terminated.
  if (open_) glPushDebugGroup(GL_DEBUG_SOURCE_APPLICATION, 0, -1, name);
}

DebugGroup::~DebugGroup() {
  if (open_) glPopDebugGroup();
}

}  // namespace eng::gl
