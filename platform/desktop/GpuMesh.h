// GpuMesh: one primitive's geometry in a vertex array (position 0, normal 1, uv 2), drawn indexed.
#pragma once

#include "desktop/PrimitiveGeometry.h"

#include <epoxy/gl.h>

namespace Desktop {

class GpuMesh {
public:
    explicit GpuMesh(const GeometryData& geometry);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Draw() const;

private:
    GLuint _vao = 0, _vbo = 0, _ebo = 0;
    GLsizei _count = 0;
};

} // namespace Desktop
