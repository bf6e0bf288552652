#pragma once

// Private to the engine: include it only from the .cpp files that draw.

#include <epoxy/gl.h>

#include <initializer_list>
#include <span>
#include <string_view>

/// Thin owners of OpenGL ES 3 objects. The context lives until the process ends, so they may be kept anywhere.
namespace gl {

/// Base of the classes that own a name in the context.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    GLuint Id() const { return id; }

protected:
    ~Object() = default;

    GLuint id = 0;
};

/// A linked program. Each source is given in pieces, without its version and precision lines.
class Shader : public Object {
public:
    using Source = std::initializer_list<std::string_view>;

    /// Throws with the compiler's message.
    Shader(Source vertex, Source fragment);
    ~Shader();

    void Use() const;

    // The setters act on the program in use.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, float x, float y) const;
    void Set(const char* name, float x, float y, float z, float w) const;
    void SetMatrix(const char* name, const float* columns) const;
    void BindBlock(const char* name, GLuint binding) const;
};

/// A two-dimensional texture, filtered and clamped at its edges. Row 0 is at v = 0.
class Texture : public Object {
public:
    enum class Format { Rgba, Red, Depth, Shadow };

    Texture(int width, int height, Format format = Format::Rgba, const void* pixels = nullptr);
    ~Texture();

    void Update(int x, int y, int columns, int rows, const void* pixels) const;
    void MakeMipmaps() const;
    void Bind(int unit = 0) const;

    const int width;
    const int height;

private:
    Format format;
};

/// One input of a vertex shader; inputs take their locations in the order listed.
struct Attribute {
    int components;
    GLenum type;
    size_t offset;
    bool normalized = false;
};

/// Triangles: vertices of one layout, with or without indices.
class VertexBuffer : public Object {
public:
    VertexBuffer(size_t vertexSize, std::initializer_list<Attribute> layout);
    ~VertexBuffer();

    template <class Vertices>
    void SetVertices(const Vertices& list, GLenum usage = GL_STREAM_DRAW) {
        SetVertexBytes(std::as_bytes(std::span(list)), usage);
    }
    void SetIndices(std::span<const uint32_t> list, GLenum usage = GL_STREAM_DRAW);

    /// `first` and `count` are indices when there are any, else vertices.
    void Draw(size_t first, size_t count, size_t instances = 1) const;

private:
    void SetVertexBytes(std::span<const std::byte> bytes, GLenum usage);

    GLuint vertices = 0;
    GLuint indices = 0;
};

/// The contents of a uniform block.
class UniformBuffer : public Object {
public:
    UniformBuffer(GLuint binding, size_t size);
    ~UniformBuffer();

    void Set(const void* data, size_t length) const;

private:
    size_t size;
};

/// Somewhere to draw.
class Framebuffer : public Object {
public:
    /// Draws into textures; either may be null.
    Framebuffer(const Texture* color, const Texture* depth);
    /// Draws into colour and depth storage of its own, multisampled unless `samples` is 0.
    Framebuffer(int width, int height, int samples);
    ~Framebuffer();

    /// Also sets the viewport to the whole of it.
    void Bind() const;
    /// Copies, resolving samples, into a framebuffer of the same size, which is left bound.
    void CopyTo(GLuint target, GLbitfield buffers = GL_COLOR_BUFFER_BIT) const;

    const int width;
    const int height;

private:
    GLuint storage[2] = {};
};

}  // namespace gl
