/*
 * Draws with OpenGL ES 3 into an EGL pixel buffer, with no window system. Each draw() first fits
 * the buffer to the game's screen, then lets the renderer draw, then has Context resolve the
 * samples and wait. Context must exist and be current before the renderer is made, and must
 * outlive it.
 */
#include "playtest/offscreen_display.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <malloc.h>

#include <stdexcept>

#include "engine/input/input.h"

namespace playtest {

class OffscreenDisplay::Context {
 public:
  explicit Context(bool multisampled) {
    // The software renderer frees and claims megabytes in every frame; handing them back would double its time.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // Requests below 32 MiB now come from the heap instead of a mapping that free() would hand
    // straight back. Together with the 256 MiB trim threshold this keeps the memory in the
    // process. Both settings hold for the whole process.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    const EGLint wishes[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES3_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_DEPTH_SIZE,
                             24,
                             EGL_ALPHA_SIZE,
                             8,
                             EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLint found = 0;
    // eglChooseConfig can succeed with no match, hence the test of `found`. Any failure here
    // leaves the context empty, and the next check throws.
    if (eglInitialize(display_, nullptr, nullptr) && eglChooseConfig(display_, wishes, &config_, 1, &found) && found) {
      context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, version);
    }
    if (!context_) throw std::runtime_error("This machine cannot draw with OpenGL ES 3.");
    // Makes the context current, which the GL calls below and the renderer's constructor need. No
    // framebuffer exists yet, so its sample storage waits for the next change of size.
    resize({1, 1});
    if (multisampled) {
      glGenFramebuffers(1, &framebuffer_);
      glGenRenderbuffers(2, samples_);
    }
  }

  ~Context() {
    // A current context or surface is not really destroyed until it is released, so release comes
    // first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(display_, surface_);
    eglDestroyContext(display_, context_);
  }

  void resize(glm::ivec2 size) {
    // Keeps the surface while the size stays the same, so most draws cost nothing here.
    if (std::exchange(size_, size) == size) return;
    const EGLint wishes[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
    const EGLSurface old = std::exchange(surface_, eglCreatePbufferSurface(display_, config_, wishes));
    if (!eglMakeCurrent(display_, surface_, surface_, context_)) throw std::runtime_error("Cannot draw at that size.");
    // The old surface was current until the call above, so it can go only now.
    if (old) eglDestroySurface(display_, old);
    if (!framebuffer_) return;
    attach_samples(GL_COLOR_ATTACHMENT0, samples_[0], GL_RGBA8);
    attach_samples(GL_DEPTH_ATTACHMENT, samples_[1], GL_DEPTH_COMPONENT24);
  }

  /// A surface without a window cannot be multisampled, so then the picture is drawn elsewhere and copied by finish().
  GLuint framebuffer() const { return framebuffer_; }

  void finish() const {
    if (framebuffer_) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      // Averages the samples into the pixel buffer, which is framebuffer 0. Resolving needs equal
      // rectangles, so nothing is scaled. Depth is not copied.
      glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glFinish();
  }

 private:
  void attach_samples(GLenum attachment, GLuint samples, GLenum format) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, samples);
    // Storage has a fixed size, so it is claimed anew on each resize. Colour and depth need the
    // same sample count for a complete framebuffer.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, samples);
  }

  EGLDisplay display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLConfig config_ = nullptr;
  EGLContext context_ = EGL_NO_CONTEXT;
  EGLSurface surface_ = EGL_NO_SURFACE;
  glm::ivec2 size_{0};
  GLuint framebuffer_ = 0, samples_[2]{};
};

OffscreenDisplay::OffscreenDisplay(Settings settings)
    : context_(std::make_unique<Context>(settings.multisampled)),
      renderer_({.shadows = settings.shadows, .framebuffer = context_->framebuffer()}) {}

// Defined here because unique_ptr needs the complete Context to delete it.
OffscreenDisplay::~OffscreenDisplay() = default;

void OffscreenDisplay::draw(const engine::InterfacePicture& interface) {
  const engine::Screen& screen = engine::input().screen();
  context_->resize({screen.width, screen.height});
  renderer_.draw(interface);
  context_->finish();
}

}  // namespace playtest
