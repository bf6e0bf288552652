/*
 * Wraps OpenGL ES 3 objects in classes that create them in their constructors and delete them in
 * their destructors. Shaders are compiled and linked at once, textures and buffers take their data
 * through bind-then-upload calls, and framebuffers draw into borrowed textures or into storage of
 * their own. Nearly all methods work through the context's current bindings and leave them
 * changed, so a caller has to bind what it needs before it draws.
 */
#include "engine/render/gl.h"

#include <stdexcept>
#include <string>

namespace gl {
namespace {

constexpr GLsizei LogLength = 2048;

struct PixelLayout {
    GLenum storage;
    GLenum channels;
    GLenum type;
};

// `storage` is how the texture is kept; `channels` and `type` describe the pixels handed in. The
// constructor and Update both ask here, so that their uploads agree with the storage.
PixelLayout LayoutOf(Texture::Format format) {
    switch (format) {
        case Texture::Format::Red: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        case Texture::Format::Depth: return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
        case Texture::Format::Shadow: return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
        default: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

void Attach(GLuint program, GLenum stage, Shader::Source pieces) {
    // The version has to be the very first line of a GLSL ES 3 source, which is why the pieces
    // come without it.
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (std::string_view piece : pieces) source += piece;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[LogLength] = {};
    glGetShaderInfoLog(shader, LogLength, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is just marked for deletion here and lives until its program lets go of
    // it, so linking still works.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + log);
}

}  // namespace

Shader::Shader(Source vertex, Source fragment) {
    id = glCreateProgram();
    Attach(id, GL_VERTEX_SHADER, vertex);
    Attach(id, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[LogLength] = {};
    glGetProgramInfoLog(id, LogLength, nullptr, log);
    throw std::runtime_error(std::string("A shader does not link: ") + log);
}

Shader::~Shader() { glDeleteProgram(id); }

void Shader::Use() const { glUseProgram(id); }

// A name that the program lacks, or that the compiler dropped as unused, gives location -1, which
// OpenGL ignores without an error. The other setters share this.
void Shader::Set(const char* name, int value) const { glUniform1i(glGetUniformLocation(id, name), value); }

void Shader::Set(const char* name, float value) const { glUniform1f(glGetUniformLocation(id, name), value); }

void Shader::Set(const char* name, float x, float y) const { glUniform2f(glGetUniformLocation(id, name), x, y); }

void Shader::Set(const char* name, float x, float y, float z, float w) const {
    glUniform4f(glGetUniformLocation(id, name), x, y, z, w);
}

void Shader::SetMatrix(const char* name, const float* columns) const {
    glUniformMatrix4fv(glGetUniformLocation(id, name), 1, GL_FALSE, columns);
}

void Shader::BindBlock(const char* name, GLuint binding) const {
    const GLuint block = glGetUniformBlockIndex(id, name);
    // A block that the linked program does not use has no index; it is passed over, so one list of
    // blocks can serve many shaders.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(id, block, binding);
}

Texture::Texture(int width, int height, Format format, const void* pixels)
    : width(width), height(height), format(format) {
    const PixelLayout layout = LayoutOf(format);
    // OpenGL ES 3 cannot filter depth that is read as plain values: with linear filtering the
    // texture would count as incomplete. Shadow may be linear because it is compared, not read.
    const GLint filter = format == Format::Depth ? GL_NEAREST : GL_LINEAR;
    glGenTextures(1, &id);
    Bind();
    // Rows are taken as tightly packed. With the default alignment of 4, a Red texture 5 pixels
    // wide would be read as 8 bytes a row. The setting belongs to the context, so Update relies on
    // it too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout.storage), width, height, 0, layout.channels, layout.type,
                 pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A shadow sampler then returns the outcome of comparing a reference depth with the stored
    // one, instead of the depth itself.
    if (format == Format::Shadow) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Texture::~Texture() { glDeleteTextures(1, &id); }

// The pixels must have the layout of the texture's own format. Binding goes through unit 0, so
// whatever was bound there is displaced.
void Texture::Update(int x, int y, int columns, int rows, const void* pixels) const {
    const PixelLayout layout = LayoutOf(format);
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, columns, rows, layout.channels, layout.type, pixels);
}

void Texture::MakeMipmaps() const {
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
    // The constructor's filter ignores the smaller levels, so they take effect from here on. A
    // later Update changes level 0 alone, and the others stay as they were until this is called
    // again.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

// The unit stays active afterwards, so later texture calls act on it.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

VertexBuffer::VertexBuffer(size_t vertexSize, std::initializer_list<Attribute> layout) {
    glGenVertexArrays(1, &id);
    glGenBuffers(1, &vertices);
    glBindVertexArray(id);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    GLuint location = 0;
    for (const Attribute& attribute : layout) {
        glEnableVertexAttribArray(location);
        // The vertex array remembers the buffer bound at this moment, so new vertices can be
        // uploaded later without setting the layout again. The offset travels as a pointer because
        // that is the type of the parameter.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.normalized,
                              static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.offset));
    }
}

VertexBuffer::~VertexBuffer() {
    glDeleteVertexArrays(1, &id);
    glDeleteBuffers(1, &vertices);
    // Zero, for a buffer that never had indices, is ignored by OpenGL.
    glDeleteBuffers(1, &indices);
}

void VertexBuffer::SetVertexBytes(std::span<const std::byte> bytes, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), usage);
}

void VertexBuffer::SetIndices(std::span<const uint32_t> list, GLenum usage) {
    if (indices == 0) glGenBuffers(1, &indices);
    // The vertex array stores its index buffer, so it must be bound first; otherwise the indices
    // would go to whichever array was bound before.
    glBindVertexArray(id);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size_bytes()), list.data(), usage);
}

void VertexBuffer::Draw(size_t first, size_t count, size_t instances) const {
    const auto length = static_cast<GLsizei>(count);
    const auto copies = static_cast<GLsizei>(instances);
    glBindVertexArray(id);
    if (indices == 0) {
        glDrawArraysInstanced(GL_TRIANGLES, static_cast<GLint>(first), length, copies);
    } else {
        glDrawElementsInstanced(GL_TRIANGLES, length, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(first * sizeof(uint32_t)), copies);
    }
}

UniformBuffer::UniformBuffer(GLuint binding, size_t size) : size(size) {
    glGenBuffers(1, &id);
    // Ties the buffer to the binding point for good. Shaders reach it when BindBlock names the
    // same number.
    glBindBufferBase(GL_UNIFORM_BUFFER, binding, id);
}

UniformBuffer::~UniformBuffer() { glDeleteBuffers(1, &id); }

void UniformBuffer::Set(const void* data, size_t length) const {
    glBindBuffer(GL_UNIFORM_BUFFER, id);
    // Fresh storage each time, so that the driver need not wait for the draws that read the old.
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(size), nullptr, GL_STREAM_DRAW);
    // `length` may be less than the buffer's size but not more; bytes beyond it are undefined
    // after the fresh allocation.
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(length), data);
}

Framebuffer::Framebuffer(const Texture* color, const Texture* depth)
    : width((color ? color : depth)->width), height((color ? color : depth)->height) {
    glGenFramebuffers(1, &id);
    Bind();
    // The textures are borrowed: the destructor leaves them alone, and they have to outlive the
    // drawing done here.
    if (color) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->Id(), 0);
    if (depth) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth->Id(), 0);
}

Framebuffer::Framebuffer(int width, int height, int samples) : width(width), height(height) {
    // The same formats as Rgba and Depth textures have. A blit that resolves samples or copies
    // depth fails when the formats differ.
    constexpr GLenum Formats[] = {GL_RGBA8, GL_DEPTH_COMPONENT24};
    constexpr GLenum Attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glGenFramebuffers(1, &id);
    Bind();
    glGenRenderbuffers(2, storage);
    for (int i = 0; i < 2; ++i) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage[i]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, Formats[i], width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, Attachments[i], GL_RENDERBUFFER, storage[i]);
    }
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &id);
    // Both names are zero when the framebuffer draws into textures, and OpenGL ignores them.
    glDeleteRenderbuffers(2, storage);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, width, height);
}

void Framebuffer::CopyTo(GLuint target, GLbitfield buffers) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Source and target rectangles are equal, as a blit from multisampled storage requires, and
    // depth may be copied with nearest filtering only.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, buffers, GL_NEAREST);
    // Binds the target for reading as well as drawing. The viewport is not touched, unlike in
    // Bind.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

}  // namespace gl
