#include "platform/desktop/display/GlPainter.h"

#include <GLES3/gl3.h>

// Its names of extensions are built on those of the core.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/graphics/Texture.h"

namespace platform {
namespace {

using engine::DrawList;
using engine::Vec2i;
using ScreenVertex = DrawList::ScreenVertex;

// Pictures are stored top row first, and texture coordinates count from the bottom.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float vertexGrey;
uniform vec2 screenSize;
out vec2 uv;
out vec4 color;
flat out float grey;
void main() {
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
  uv = vec2(vertexUv.x, 1.0 - vertexUv.y);
  color = vertexColor;
  grey = vertexGrey;
})";

// Blending two sizes of a picture blurs it; leaning to the larger one keeps it crisp. Without a
// texture to read, a pixel costs a fraction as much, and draining the colour is a good part of what
// is left, so each is a program of its own.
constexpr const char* kFragmentShader = R"(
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
#ifdef TEXTURED
  vec4 ink = texture(picture, uv, kSharpening) * color;
#else
  vec4 ink = color;
#endif
#ifdef GREYS
  result = vec4(mix(ink.rgb, vec3(dot(ink.rgb, kLuminance)), grey), ink.a);
#else
  result = ink;
#endif
})";

constexpr int kLongestLog = 200;
/// A software driver takes a draw call in runs of about a thousand indices, and fills the upright
/// rectangles of a run whole, which costs it less for each pixel, only where the run holds whole
/// quads. So a batch is handed over in parts of 170 quads at most.
constexpr std::size_t kIndicesADraw = 170 * DrawList::kQuadOrder.size();

void Attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

GLuint LinkProgram(bool textured, bool greys) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  std::string fragmentShader = "#version 300 es\n";
  fragmentShader += textured ? "#define TEXTURED\n" : "";
  fragmentShader += greys ? "#define GREYS\n" : "";
  fragmentShader += kFragmentShader;
  Attach(program, GL_FRAGMENT_SHADER, fragmentShader.c_str());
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

// A window's pixels are blue first, and a driver may paint into those in ways of its own.
bool PaintsBlueFirst() {
  static const bool paints = [] {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
      const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index));
      if (name != nullptr && std::string_view(name) == "GL_EXT_texture_format_BGRA8888") {
        return true;
      }
    }
    return false;
  }();
  return paints;
}

/// While it lives, painting goes into a picture in place of the window, whose pixels are in the
/// same order as the window's where the driver can, so that it is painted the same way.
class HiddenTarget {
 public:
  explicit HiddenTarget(Vec2i size) {
    glGenTextures(1, &_pixels);
    glBindTexture(GL_TEXTURE_2D, _pixels);
    if (PaintsBlueFirst()) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.x, size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                   nullptr);
    } else {
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    }
    glGenFramebuffers(1, &_frame);
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _pixels, 0);
  }
  HiddenTarget(const HiddenTarget&) = delete;
  HiddenTarget& operator=(const HiddenTarget&) = delete;
  ~HiddenTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &_frame);
    glDeleteTextures(1, &_pixels);
  }

 private:
  GLuint _pixels = 0;
  GLuint _frame = 0;
};

}  // namespace

GlPainter::Program::Program(GLuint linked)
    : name(linked), screenSize(glGetUniformLocation(linked, "screenSize")) {}

void GlPainter::Program::Use(engine::Vec2 screen) const {
  glUseProgram(name);
  glUniform2f(screenSize, screen.x, screen.y);
}

// Nearly every frame needs both programs in colour, and a driver that refuses them says so at once.
GlPainter::GlPainter() {
  ProgramFor(false, false);
  ProgramFor(true, false);
  BindNewBuffer(GL_ARRAY_BUFFER);
  BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(ScreenVertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(ScreenVertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, color));
  DescribeAttribute(3, 1, GL_FLOAT, offsetof(ScreenVertex, grey));

  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_BLEND);
}

void GlPainter::Prepare(const DrawList& frame, GlTextures::Resizes resizes) {
  _textures.PrepareFor(frame, resizes);
}

// Without a depth buffer a software driver shades an opaque triangle for less, and drops what was
// to be painted under one that covers a whole tile of the screen.
void GlPainter::Paint(const DrawList& frame) {
  const Vec2i size = frame.ScreenSize();
  glViewport(0, 0, size.x, size.y);
  _screen = frame.ScreenSize();
  _inUse = nullptr;
  glClearColor(frame.Background().r, frame.Background().g, frame.Background().b, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  Fill(GL_ARRAY_BUFFER, frame.Vertices());
  Fill(GL_ELEMENT_ARRAY_BUFFER, frame.Indices());
  glEnable(GL_SCISSOR_TEST);
  for (const DrawList::Batch& batch : frame.Batches()) {
    // Opaque, a picture that is not there yet would hide what lies behind it.
    if (batch.isOpaque && _textures.IsClear(batch.texture)) {
      continue;
    }
    SetBlending(!batch.isOpaque);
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

void GlPainter::SetBlending(bool blends) {
  if (blends == _blends) {
    return;
  }
  _blends = blends;
  if (blends) {
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_BLEND);
  }
}

const GlPainter::Program& GlPainter::ProgramFor(bool textured, bool greys) {
  std::optional<Program>& program = _programs.at(textured ? 1 : 0).at(greys ? 1 : 0);
  if (!program) {
    program.emplace(LinkProgram(textured, greys));
  }
  return *program;
}

void GlPainter::Use(const Program& program) {
  if (&program != _inUse) {
    program.Use(_screen);
    _inUse = &program;
  }
}

void GlPainter::PaintBatch(const DrawList::Batch& batch) {
  Use(ProgramFor(batch.texture != nullptr, batch.greys));
  _textures.BindFor(batch);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, batch.repeatsX ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, batch.repeatsY ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  const Vec2i from = glm::round(batch.clip.min);
  const Vec2i to = glm::round(batch.clip.max);
  glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
  for (std::size_t done = 0; done < batch.indexCount; done += kIndicesADraw) {
    const std::size_t count = std::min(kIndicesADraw, batch.indexCount - done);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   BufferOffset((batch.firstIndex + done) * sizeof(std::uint32_t)));
  }
}

}  // namespace platform
