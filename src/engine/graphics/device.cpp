/*
 * Draws a batch with OpenGL: the vertices go up in one buffer, and each run sets its state and
 * takes one draw call. The constructor builds one shader in three variants and leaves the vertex
 * array and buffer bound, which Draw counts on. A texture is uploaded when a run first uses it,
 * and its GL name is freed by a later Draw or the destructor, so deletion happens where the
 * context is current.
 */
#include "engine/graphics/device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/graphics/texture_data.h"

namespace engine {
namespace {

constexpr Vec3 kBorder{0x10 / 255.f, 0x0d / 255.f, 0x20 / 255.f};

// Turns pixels into clip space: on a screen 1920 wide, x = 0 becomes -1, 960 becomes 0 and 1920
// becomes 1.
constexpr const char* kVertexShader = R"(
  uniform vec2 screen;
  layout(location = 0) in vec2 position;
  layout(location = 1) in vec2 corner_texel;
  layout(location = 2) in vec4 corner_color;
  out vec2 texel;
  out vec4 color;
  void main() {
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
    texel = corner_texel;
    color = corner_color;
  })";

// The wash is scaled by the ink's alpha, so clear pixels take none of it. A mask discards pixels
// below half alpha, since a discarded pixel leaves the stencil as it was.
constexpr const char* kFragmentShader = R"(
  precision highp float;
  uniform highp sampler2D picture;
  uniform vec4 wash;
  in vec2 texel;
  in vec4 color;
  out vec4 pixel;
  void main() {
    vec4 ink = texture(picture, texel);
    pixel = ink * color;
  #ifdef WASHED
    pixel += ink.a * wash;
  #endif
  #ifdef MASK
    if (ink.a < 0.5) discard;
  #endif
  })";

GLuint BuildProgram(const char* variant) {
  const GLuint program = glCreateProgram();
  std::array<char, 1024> message{};
  for (const auto& [stage, source] :
       {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
    // The version must be the first line. The line break that opens each source ends the #define.
    const std::array parts{"#version 300 es\n#define ", variant, source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  glGetProgramInfoLog(program, message.size(), nullptr, message.data());
  throw std::runtime_error(fmt::format("the graphics driver refuses a shader: {}", message.data()));
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void DescribeAttribute(GLuint location, GLint floats, size_t offset) {
  glEnableVertexAttribArray(location);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer.
  const void* start = reinterpret_cast<void*>(offset);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), start);
}

}  // namespace

Device::Device() : white_(Picture{Size(1), {255, 255, 255, 255}}) {
  for (const auto& [shading, variant] : {std::pair(kPlain, "PLAIN"), {kWashed, "WASHED"}, {kMask, "MASK"}}) {
    const GLuint name = BuildProgram(variant);
    programs_[shading] = {name, glGetUniformLocation(name, "screen"), glGetUniformLocation(name, "wash")};
  }

  glGenVertexArrays(1, &vertex_array_);
  glBindVertexArray(vertex_array_);
  glGenBuffers(1, &vertex_buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  DescribeAttribute(0, 2, offsetof(Vertex, position));
  DescribeAttribute(1, 2, offsetof(Vertex, texel));
  DescribeAttribute(2, 4, offsetof(Vertex, color));

  glGenSamplers(2, samplers_.data());
  for (const bool shrunk : {false, true}) {
    // A sampler overrides the filters of the texture itself, whose default would need mipmaps.
    glSamplerParameteri(samplers_[shrunk], GL_TEXTURE_MIN_FILTER,
                        shrunk ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glSamplerParameteri(samplers_[shrunk], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(samplers_[shrunk], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // The colors are premultiplied, so the source is added as it is; an alpha of 0 keeps all of the
  // background and adds light to it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

Device::~Device() {
  for (const Upload& upload : uploads_) glDeleteTextures(1, &upload.name);
  for (const Program& program : programs_) glDeleteProgram(program.name);
  glDeleteSamplers(2, samplers_.data());
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteVertexArrays(1, &vertex_array_);
}

void Device::Draw(const Batch& batch, Size screen) {
  FreeUnusedTextures();
  stencil_ = 0;
  glViewport(0, 0, screen.x, screen.y);
  glClearColor(kBorder.r, kBorder.g, kBorder.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Vertices().size() * sizeof(Vertex)),
               batch.Vertices().data(), GL_STREAM_DRAW);

  GLint first = 0;
  for (const Batch::Run& run : batch.Runs()) {
    Use(run.state, screen);
    glDrawArrays(GL_TRIANGLES, first, 6 * run.quads);
    first += 6 * run.quads;
  }
  // Clearing obeys the scissor and the color mask, so both are reset for the clear of the next
  // frame.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(true, true, true, true);
}

void Device::Use(const DrawState& state, Size screen) {
  // Goes before the scissor is set, because it may switch the scissor off to clear the whole
  // stencil.
  UseStencil(state);
  UseTexture(state.texture ? *state.texture : *white_.Data(), state.shrunk);
  Switch(GL_BLEND, !state.solid);

  const Size corner = glm::round(state.clip.min);
  // Both edges are rounded before subtracting, so clips that touch share an edge: 10.4 to 20.6
  // gives 10 to 21, an extent of 11. A clip turned inside out becomes 0, as GL rejects negative
  // extents.
  const Size extent = glm::max(Size(glm::round(state.clip.max)) - corner, Size(0));
  Switch(GL_SCISSOR_TEST, extent != screen);
  glScissor(corner.x, corner.y, extent.x, extent.y);

  const Program& program = programs_[state.is_mask ? kMask : state.wash != Color(0) ? kWashed : kPlain];
  glUseProgram(program.name);
  glUniform2f(program.screen, screen.x, screen.y);
  // In a variant that does not use the wash its location may be -1, which GL ignores.
  glUniform4fv(program.wash, 1, &state.wash.r);
}

void Device::UseStencil(const DrawState& state) {
  const bool writes_color = !state.is_mask;
  glColorMask(writes_color, writes_color, writes_color, writes_color);
  Switch(GL_STENCIL_TEST, state.stencil != 0);
  if (state.stencil == 0) return;

  // The values rise through a frame, and start again when they run out.
  if (stencil_ == 0 || state.stencil < stencil_) {
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
  }
  stencil_ = state.stencil;
  // With value 3, masks write 3 where they have ink, and what obeys them compares with 3;
  // leftovers of 1 and 2 count as outside.
  const GLenum test = state.mask == MaskInteraction::kVisibleInside ? GL_EQUAL : GL_NOTEQUAL;
  glStencilFunc(state.is_mask ? GL_ALWAYS : test, state.stencil, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, state.is_mask ? GL_REPLACE : GL_KEEP);
}

void Device::UseTexture(TextureData& texture, bool shrunk) {
  const bool is_new = texture.name == 0;
  if (is_new) glGenTextures(1, &texture.name);
  glBindTexture(GL_TEXTURE_2D, texture.name);
  if (is_new) {
    uploads_.push_back({texture.weak_from_this(), texture.name});
    texture.Decode();
    if (!texture.failure.empty()) log::Error("{}", texture.failure);
    // Moved out, so the pixels are freed once GL has its copy.
    const Picture picture = std::exchange(texture.picture, {});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
  }
  if (shrunk && !std::exchange(texture.has_mipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
  glBindSampler(0, samplers_[shrunk]);
}

void Device::FreeUnusedTextures() {
  std::erase_if(uploads_, [](const Upload& upload) {
    const bool unused = upload.data.expired();
    if (unused) glDeleteTextures(1, &upload.name);
    return unused;
  });
}

}  // namespace engine
