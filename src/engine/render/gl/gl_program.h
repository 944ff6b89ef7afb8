#pragma once
// A linked GLSL program with its uniform locations looked up once by name.

#include <string>
#include <string_view>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace eng::gl {

class Program {
 public:
  Program() = default;
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Compiles and links "#version 330 core", then `prelude` and the stage's source, for both
  // stages; on failure logs the driver's message and returns false.
  bool build(std::string_view name, const char* vertexSource, const char* fragmentSource,
             const char* prelude = "");
  void use() const { glUseProgram(id_); }
  GLuint id() const { return id_; }

  void set(const char* name, int value);
  void set(const char* name, float value);
  void set(const char* name, const glm::vec2& value);
  void set(const char* name, const glm::vec3& value);
  void set(const char* name, const glm::vec4& value);
  void set(const char* name, const glm::mat4& value);

 private:
  GLint location(const char* name);
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace eng::gl
