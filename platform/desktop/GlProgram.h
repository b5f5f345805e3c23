// GlProgram: one linked GLSL 330 program with its uniform locations looked up once by name.
#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <string>
#include <unordered_map>

namespace Desktop {

class GlProgram {
public:
    // A program that fails to compile logs the driver's message and stays invalid (draws nothing).
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    [[nodiscard]] bool Valid() const { return _program != 0; }
    void Use() const { glUseProgram(_program); }

    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, glm::vec2 value);
    void Set(const char* name, glm::vec3 value);
    void Set(const char* name, glm::vec4 value);
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const glm::mat4& value);

private:
    GLint Location(const char* name);

    GLuint _program = 0;
    std::unordered_map<std::string, GLint> _locations;
};

} // namespace Desktop
