/*
 * Draws a frame as one scene for each camera, in order of depth, and then the interface on top.
 * Each scene goes through Passes::draw_scene(), which fills the uniforms, gathers the meshes,
 * renders the shadow and lamp maps if they are needed, and then draws into the target framebuffer.
 * photograph() sends a single camera through the same path into a framebuffer of its own. The GL
 * state that one step leaves is relied on by the next, so their order matters.
 */
#include "engine/render/renderer.h"

#include "engine/input/input.h"
#include "engine/render/gl/interface_pass.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/sky_pass.h"
#include "engine/render/gl/spot_pass.h"

namespace engine {
namespace {

/// The main camera, then the overlays above it.
std::vector<const Camera*> cameras_in_order() {
  const Ref<Camera> main = Camera::main();
  std::vector<const Camera*> cameras;
  if (main) cameras.push_back(main.get());
  for (const Camera* camera : Camera::all()) {
    // Overlays that lie deeper than the main camera are left out, as its picture would cover them.
    if (camera->is_live() && camera->overlay && (!main || camera->depth >= main->depth)) cameras.push_back(camera);
  }
  // Stable, so that an overlay of the same depth as the main camera stays behind it in the list
  // and is drawn over it.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

// Reads whichever framebuffer is bound, so the caller must have bound the right one.
Texture read_bound_picture(int width, int height) {
  Texture picture(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  return picture;
}

Texture halved(const Texture& large) {
  Texture small(large.width / 2, large.height / 2, colors::black);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      for (const auto part : {&Rgba8::r, &Rgba8::g, &Rgba8::b}) {
        int sum = 0;
        // Visits the 2 by 2 block of pixels: (0, 0), (1, 0), (0, 1), (1, 1). Values of 255, 255, 0
        // and 0 give 510 / 4 = 127.
        for (int i = 0; i < 4; ++i) sum += large.at(2 * x + i % 2, 2 * y + i / 2).*part;
        small.at(x, y).*part = uint8_t(sum / 4);
      }
    }
  }
  return small;
}

}  // namespace

struct Renderer::Passes {
  explicit Passes(Settings settings) : settings(settings) {
    gl::bind_texture(gl::Unit::shadow_map, shadow_map.depth);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // This also leaves the buffer bound to GL_UNIFORM_BUFFER, which is how draw_scene() can refill
    // it without binding it.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, view_uniforms);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(gl::ViewUniforms), nullptr, GL_STREAM_DRAW);
    glDepthFunc(GL_LEQUAL);
  }

  void draw_shadow_map(const gl::View& view) {
    // A texture must not be open to sampling while it is drawn into; OpenGL leaves the result
    // undefined.
    gl::bind_texture(gl::Unit::shadow_map, 0);
    shadow_map.bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    meshes.draw_shadow_casters();
    gl::bind_texture(gl::Unit::shadow_map, shadow_map.depth);
    // With depth comparison on, linear filtering blends the results of neighbouring texels into a
    // soft edge; nearest gives a plain yes or no.
    const GLint filter = view.shadows == Light::Shadows::soft ? GL_LINEAR : GL_NEAREST;
    gl::set_sampling(filter, filter, GL_CLAMP_TO_EDGE);
  }

  void draw_lamp_map(const gl::View& view) {
    gl::bind_texture(gl::Unit::lamp_map, 0);
    lamp_map.bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    spots.draw_pools(view);
    gl::bind_texture(gl::Unit::lamp_map, lamp_map.color);
  }

  void draw_scene(const Camera& camera, GLuint framebuffer, int width, int height) {
    // Bound before the query, because GL_SAMPLES describes the current framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    gl::View view(camera, float(width) / float(height), settings.shadows);
    view.blurs_shadows = samples > 1 && view.shadows == Light::Shadows::soft;
    glBufferData(GL_UNIFORM_BUFFER, sizeof view.uniforms, &view.uniforms, GL_STREAM_DRAW);
    uploads.bind(gl::Unit::picture, nullptr);
    uploads.bind(gl::Unit::noise, noise);
    meshes.gather(view);
    glEnable(GL_DEPTH_TEST);
    // The previous scene ended with depth writes off, and glClear leaves depth untouched while
    // they are.
    glDepthMask(true);
    if (view.has_shadows()) draw_shadow_map(view);
    if (view.is_night()) draw_lamp_map(view);

    // The shadow and lamp maps have redirected drawing to their own targets.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // An overlay keeps the colours beneath it but starts with fresh depth, so the scene below
    // cannot hide its meshes.
    glClear(GL_DEPTH_BUFFER_BIT | (camera.overlay ? 0 : GL_COLOR_BUFFER_BIT));
    meshes.draw_solid(view);
    // From here on things are still tested against the solid meshes but no longer hide one
    // another.
    glDepthMask(false);
    if (!camera.overlay) sky.draw(statistics);
    meshes.draw_blended(view);
    spots.draw_particles_and_halos(view);
  }

  Settings settings;
  Statistics statistics;
  // Handed to the passes below during construction, so it must be declared before them, as must
  // the statistics.
  gl::Uploads uploads;
  gl::BufferName view_uniforms;
  TexturePtr noise = gl::make_noise();
  gl::Target shadow_map{gl::View::shadow_map_size, gl::View::shadow_map_size, GL_NONE, GL_DEPTH_COMPONENT16};
  gl::Target lamp_map{gl::View::lamp_map_size, gl::View::lamp_map_size, GL_RGBA8, GL_NONE};
  gl::MeshPass meshes{uploads, statistics};
  gl::SkyPass sky;
  gl::SpotPass spots{statistics};
  gl::InterfacePass interface;
};

Renderer::Renderer(Settings settings) : passes_(std::make_unique<Passes>(settings)) {}

// Defined here because unique_ptr can only destroy Passes where its type is complete.
Renderer::~Renderer() = default;

void Renderer::draw(const InterfacePicture& interface) {
  const Screen& screen = input().screen();
  passes_->statistics = {};
  passes_->uploads.drop_unused();
  const GLuint framebuffer = passes_->settings.framebuffer;
  // Overlays do not clear the colours, so without a main camera something else has to wipe the
  // last frame.
  if (!Camera::main()) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, screen.width, screen.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  for (const Camera* camera : cameras_in_order())
    passes_->draw_scene(*camera, framebuffer, screen.width, screen.height);
  passes_->interface.draw(interface, screen.aspect(), passes_->uploads, passes_->statistics);
}

Renderer::Statistics Renderer::statistics() const { return passes_->statistics; }

Texture Renderer::read_pixels() const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return read_bound_picture(input().screen().width, input().screen().height);
}

TexturePtr photograph(const Camera& camera, int width, int height) {
  if (!Renderer::exists()) return std::make_shared<Texture>(width, height);
  // Twice the size, for smooth edges.
  const gl::Target film(2 * width, 2 * height, GL_RGBA8, GL_DEPTH_COMPONENT24);
  Renderer::current().passes_->draw_scene(camera, film.framebuffer, film.width, film.height);
  // draw_scene() has left the film bound for reading. A 256 by 128 photograph is averaged down
  // from 512 by 256.
  return std::make_shared<Texture>(halved(read_bound_picture(film.width, film.height)));
}

}  // namespace engine
