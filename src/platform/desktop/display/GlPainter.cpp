#include "platform/desktop/display/GlPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/graphics/Texture.h"

namespace platform {
namespace {

using engine::DrawList;
using engine::Vec2i;
using ScreenVertex = DrawList::ScreenVertex;

// Pictures are stored top row first, and texture coordinates count from the bottom. A vertex that
// comes later in the list is nearer, so that what the opaque triangles hide fails the depth test.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float vertexGrey;
uniform vec2 screenSize;
uniform float depthStep;
out vec2 uv;
out vec4 color;
flat out float grey;
void main() {
  float depth = 1.0 - float(gl_VertexID + 1) * depthStep;
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, depth, 1.0);
  uv = vec2(vertexUv.x, 1.0 - vertexUv.y);
  color = vertexColor;
  grey = vertexGrey;
})";

// Blending two sizes of a picture blurs it; leaning to the larger one keeps it crisp.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
precision highp sampler2D;
const float kSharpening = -0.6;
const vec3 kLuminance = vec3(0.299, 0.587, 0.114);
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
flat in float grey;
out vec4 result;
void main() {
  vec4 texel = texture(picture, uv, kSharpening) * color;
  result = vec4(mix(texel.rgb, vec3(dot(texel.rgb, kLuminance)), grey), texel.a);
})";

// Without a texture to read, a pixel costs a fraction as much.
constexpr const char* kPlainFragmentShader = R"(#version 300 es
precision highp float;
const vec3 kLuminance = vec3(0.299, 0.587, 0.114);
in vec4 color;
flat in float grey;
out vec4 result;
void main() {
  result = vec4(mix(color.rgb, vec3(dot(color.rgb, kLuminance)), grey), color.a);
})";

constexpr int kLongestLog = 200;

void Attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

GLuint LinkProgram(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, fragmentShader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    std::array<char, kLongestLog> log{};
    glGetProgramInfoLog(program, kLongestLog, nullptr, log.data());
    throw std::runtime_error(std::string("The graphics driver refuses the shader: ") + log.data());
  }
  return program;
}

/// OpenGL takes a place in a buffer as a pointer.
const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, GL_TRUE, sizeof(ScreenVertex), BufferOffset(offset));
}

void BindNewBuffer(GLenum target) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(target, buffer);
}

template <class T>
void Fill(GLenum target, const std::vector<T>& items) {
  const auto bytes = static_cast<GLsizeiptr>(items.size() * sizeof(T));
  glBufferData(target, bytes, items.data(), GL_STREAM_DRAW);
}

constexpr std::size_t kTriangleIndices = 3;

void Append(const std::vector<std::uint32_t>& from, std::size_t first, std::size_t count,
            std::vector<std::uint32_t>& indices) {
  const auto start = from.begin() + static_cast<std::ptrdiff_t>(first);
  indices.insert(indices.end(), start, start + static_cast<std::ptrdiff_t>(count));
}

/// The opaque batches of plain colours: those behind every other triangle, which hide nothing, and
/// the others.
struct PlainBatches {
  std::vector<DrawList::Batch> behind;
  std::vector<DrawList::Batch> between;
};

std::span<const std::uint32_t> IndicesOf(const DrawList::Batch& batch,
                                         const std::vector<std::uint32_t>& indices) {
  return std::span(indices).subspan(batch.firstIndex, batch.indexCount);
}

/// The first vertex of a triangle that is neither opaque nor of a plain colour, or the end.
std::uint32_t FirstOtherVertex(const DrawList& frame) {
  std::uint32_t first = frame.Vertices().size();
  if (!frame.Indices().empty()) {
    first = std::ranges::min(frame.Indices());
  }
  for (const DrawList::Batch& batch : frame.SolidBatches()) {
    if (batch.texture) {
      first = std::min(first, std::ranges::min(IndicesOf(batch, frame.SolidIndices())));
    }
  }
  return first;
}

/// Appends the frame's opaque triangles of plain colours to `indices`, in the frame's order, and
/// gives their batches.
PlainBatches PlainInOrder(const DrawList& frame, std::vector<std::uint32_t>& indices) {
  PlainBatches plain;
  const std::uint32_t firstOther = FirstOtherVertex(frame);
  for (const DrawList::Batch& batch : frame.SolidBatches()) {
    if (batch.texture) {
      continue;
    }
    const bool isBehind = std::ranges::max(IndicesOf(batch, frame.SolidIndices())) < firstOther;
    std::vector<DrawList::Batch>& batches = isBehind ? plain.behind : plain.between;
    batches.push_back(batch);
    batches.back().firstIndex = indices.size();
    Append(frame.SolidIndices(), batch.firstIndex, batch.indexCount, indices);
  }
  return plain;
}

/// Appends the frame's other opaque triangles to `indices`, the nearest first, and gives their
/// batches in that order. Within a batch too, a nearer triangle hides what lies behind it from
/// being shaded.
std::vector<DrawList::Batch> TexturedNearestFirst(const DrawList& frame,
                                                  std::vector<std::uint32_t>& indices) {
  std::vector<DrawList::Batch> batches;
  for (const DrawList::Batch& batch : std::views::reverse(frame.SolidBatches())) {
    if (!batch.texture) {
      continue;
    }
    batches.push_back(batch);
    batches.back().firstIndex = indices.size();
    for (std::size_t end = batch.firstIndex + batch.indexCount; end > batch.firstIndex;
         end -= kTriangleIndices) {
      Append(frame.SolidIndices(), end - kTriangleIndices, kTriangleIndices, indices);
    }
  }
  return batches;
}

/// While it lives, painting goes into a picture in place of the window.
class HiddenTarget {
 public:
  explicit HiddenTarget(Vec2i size) {
    glGenRenderbuffers(1, &_pixels);
    glBindRenderbuffer(GL_RENDERBUFFER, _pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &_depths);
    glBindRenderbuffer(GL_RENDERBUFFER, _depths);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &_frame);
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _pixels);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depths);
  }
  HiddenTarget(const HiddenTarget&) = delete;
  HiddenTarget& operator=(const HiddenTarget&) = delete;
  ~HiddenTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &_frame);
    glDeleteRenderbuffers(1, &_depths);
    glDeleteRenderbuffers(1, &_pixels);
  }

 private:
  GLuint _pixels = 0;
  GLuint _depths = 0;
  GLuint _frame = 0;
};

}  // namespace

GlPainter::Program::Program(GLuint linked)
    : name(linked),
      screenSize(glGetUniformLocation(linked, "screenSize")),
      depthStep(glGetUniformLocation(linked, "depthStep")) {}

void GlPainter::Program::Use(engine::Vec2 screen, float step) const {
  glUseProgram(name);
  glUniform2f(screenSize, screen.x, screen.y);
  glUniform1f(depthStep, step);
}

GlPainter::GlPainter()
    : _textured(LinkProgram(kFragmentShader)), _plain(LinkProgram(kPlainFragmentShader)) {
  BindNewBuffer(GL_ARRAY_BUFFER);
  BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(ScreenVertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(ScreenVertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, color));
  DescribeAttribute(3, 1, GL_FLOAT, offsetof(ScreenVertex, grey));

  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlPainter::Prepare(const DrawList& frame, GlTextures::Resizes resizes) {
  _textures.PrepareFor(frame, resizes);
}

void GlPainter::Paint(const DrawList& frame) {
  const Vec2i size = frame.ScreenSize();
  glViewport(0, 0, size.x, size.y);
  const float depthStep = 2.0F / static_cast<float>(frame.Vertices().size() + 1);
  for (const Program* program : {&_plain, &_textured}) {
    program->Use(frame.ScreenSize(), depthStep);
  }
  glClearColor(frame.Background().r, frame.Background().g, frame.Background().b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  Fill(GL_ARRAY_BUFFER, frame.Vertices());
  _indices.assign(frame.Indices().begin(), frame.Indices().end());
  const PlainBatches plainBatches = PlainInOrder(frame, _indices);
  const std::vector<DrawList::Batch> solidBatches = TexturedNearestFirst(frame, _indices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glEnable(GL_SCISSOR_TEST);
  // The opaque triangles first, so that each pixel is shaded once; the rest over them. Those of
  // plain colours cost less to shade than to test the depth of, so they go first, back to front,
  // and those behind everything need no depth at all.
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  for (const DrawList::Batch& batch : plainBatches.behind) {
    PaintBatch(batch);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  for (const DrawList::Batch& batch : plainBatches.between) {
    PaintBatch(batch);
  }
  glDepthFunc(GL_LESS);
  for (const DrawList::Batch& batch : solidBatches) {
    if (!_textures.IsClear(batch.texture)) {
      PaintBatch(batch);
    }
  }
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  for (const DrawList::Batch& batch : frame.Batches()) {
    PaintBatch(batch);
  }
  glDisable(GL_SCISSOR_TEST);
  // The driver starts on it now, and the window's next swap waits for it.
  glFlush();
}

engine::Bitmap GlPainter::Capture(const DrawList& frame) {
  const Vec2i size = frame.ScreenSize();
  engine::Bitmap picture(size.x, size.y);
  const HiddenTarget target(size);
  // A picture shows each texture at the size that it needs.
  Prepare(frame, GlTextures::Resizes::AtOnce);
  Paint(frame);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  picture.FlipVertically();
  return picture;
}

void GlPainter::PaintBatch(const DrawList::Batch& batch) {
  glUseProgram(batch.texture ? _textured.name : _plain.name);
  _textures.Bind(batch.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, batch.repeatsX ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, batch.repeatsY ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  const Vec2i from = glm::round(batch.clip.min);
  const Vec2i to = glm::round(batch.clip.max);
  glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                 BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace platform
