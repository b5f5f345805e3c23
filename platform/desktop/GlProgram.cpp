// Shader compilation with the driver's log on failure.
#include "desktop/GlProgram.h"

#include "engine/core/Log.h"

#include <glm/gtc/type_ptr.hpp>

#include <vector>

namespace Desktop {

namespace {

// Turns a vertex and a fragment source into one linked program and feeds its uniforms. The
// constructor sends both sources through Compile, links only when both came back non-zero, and
// leaves _program at 0 after a failure. Each Set finds its uniform through Location, which asks
// the driver once per name and then answers from _locations. The glUniform calls write to
// whichever program is current, so Use must come before Set, and a GL context must be current
// throughout, destruction included.
GLuint Compile(const char* name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed byte, so log.data() is a valid empty string when the driver reports
        // no log.
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        Engine::Log::Error(std::string("Shader ") + name + " did not compile: " + log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        _program = glCreateProgram();
        glAttachShader(_program, vs);
        glAttachShader(_program, fs);
        glLinkProgram(_program);
        GLint ok = 0;
        glGetProgramiv(_program, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            glGetProgramInfoLog(_program, sizeof log, nullptr, log);
            Engine::Log::Error(std::string("Shader ") + name + " did not link: " + log);
            glDeleteProgram(_program);
            _program = 0;
        }
    }
    // A linked program no longer needs its shader objects. A stage that compiled while the other
    // failed is released here too.
    if (vs)
        glDeleteShader(vs);
    if (fs)
        glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    if (_program)
        glDeleteProgram(_program);
}

GLint GlProgram::Location(const char* name) {
    auto it = _locations.find(name);
    // A name with no active uniform gives -1, which is cached as well; glUniform calls ignore
    // location -1, so setting it does nothing.
    if (it == _locations.end())
        it = _locations.emplace(name, glGetUniformLocation(_program, name)).first;
    return it->second;
}

void GlProgram::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}
void GlProgram::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}
void GlProgram::Set(const char* name, glm::vec2 value) {
    glUniform2fv(Location(name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, glm::vec3 value) {
    glUniform3fv(Location(name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, glm::vec4 value) {
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const glm::mat3& value) {
    // GL_FALSE means no transpose: glm stores matrices by column, as GL expects.
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const glm::mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace Desktop
