/*
 * Compiles and links shader pairs, logs their errors and sets uniforms by name. build goes through
 * compile for each stage and leaves id_ at a linked program only on success. The set overloads
 * find their location through a cache, then write to whichever program is current, so this one has
 * to be in use before they are called.
 */
#include "engine/render/gl/gl_program.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"

namespace eng::gl {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // GL's length includes the terminating null. At least one zeroed character is kept, so an empty
  // log still reads as an empty string.
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.data();
}

GLuint compile(std::string_view name, GLenum stage, const char* prelude, const char* source) {
  const GLuint shader = glCreateShader(stage);
  // GLSL wants the version line before any other code, so it is added here and neither the prelude
  // nor the source may carry one.
  const char* parts[] = {"#version 330 core\n", prelude, source};
  glShaderSource(shader, 3, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    logError("render: [shader " + std::string(name) + "] " + infoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

Program::~Program() {
  if (id_) glDeleteProgram(id_);
}

bool Program::build(std::string_view name, const char* vertexSource, const char* fragmentSource,
                    const char* prelude) {
  const GLuint vs = compile(name, GL_VERTEX_SHADER, prelude, vertexSource);
  const GLuint fs = compile(name, GL_FRAGMENT_SHADER, prelude, fragmentSource);
  // Checked only after both stages were compiled, so one attempt logs the errors of both.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Attached shaders are only marked for deletion here; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    logError("render: [program " + std::string(name) + "] " + infoLog(id_, true));
    glDeleteProgram(id_);
    id_ = 0;
    return false;
  }
  return true;
}

GLint Program::location(const char* name) {
  auto found = locations_.find(name);
  if (found == locations_.end()) {
    // A name the program doesn't use gives -1, which is cached too; GL silently ignores writes to
    // location -1.
    found = locations_.emplace(name, glGetUniformLocation(id_, name)).first;
  }
  return found->second;
}

void Program::set(const char* name, int value) {
  glUniform1i(location(name), value);
}
void Program::set(const char* name, float value) {
  glUniform1f(location(name), value);
}
void Program::set(const char* name, const glm::vec2& v) {
  glUniform2fv(location(name), 1, glm::value_ptr(v));
}
void Program::set(const char* name, const glm::vec3& v) {
  glUniform3fv(location(name), 1, glm::value_ptr(v));
}
void Program::set(const char* name, const glm::vec4& v) {
  glUniform4fv(location(name), 1, glm::value_ptr(v));
}
void Program::set(const char* name, const glm::mat4& m) {
  // GL_FALSE means no transpose: glm stores matrices by column, as GL expects.
  glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace eng::gl
