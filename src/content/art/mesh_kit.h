#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace content {
using namespace engine;

/// A colour with its finish. A plain colour is a matt paint.
struct Paint {
  constexpr Paint(Color color, float gloss = 0, float glow = 0) : color(color), gloss(gloss), glow(glow) {}

  Color color;
  float gloss;  ///< 0..1
  float glow;   ///< 0..1: how much it shines at night.
};

constexpr Paint glossy(Color color) { return {color, 0.6f}; }
constexpr Paint glowing(Color color) { return {color, 0.3f, 1}; }

/// Builds a mesh out of simple solids. Everything is given in the current frame, which at() and mirrored() change.
class MeshKit {
 public:
  enum class Surface { faceted, smooth };

  /// Puts the kit's frame back when it goes out of scope.
  class [[nodiscard]] Frame {
   public:
    Frame(MeshKit& kit, const Mat4& change);
    Frame(const Frame&) = delete;
    ~Frame() { kit_.set_frame(outer_); }

   private:
    MeshKit& kit_;
    Mat4 outer_;
  };

  /// `const auto roof = kit.at({0, 3, 0});`
  Frame at(Vec3 position, Vec3 euler = Vec3{0}, Vec3 scale = Vec3{1});
  /// Builds something twice: as given, and mirrored across X.
  template <class Build>
  void mirrored(Build build) {
    build();
    const Frame mirror = at(Vec3{0}, Vec3{0}, {-1, 1, 1});
    build();
  }
  /// Where a point of the current frame lies in the mesh.
  Vec3 to_mesh(Vec3 point) const { return frame_ * Vec4{point, 1}; }

  /// A flat convex face, its corners clockwise as it is seen.
  void face(std::initializer_list<Vec3> corners, Paint paint) { polygon(corners.begin(), corners.size(), paint); }
  /// A level rectangle that faces up; `size` is along X and Z.
  void tile(Vec3 centre, Vec2 size, Paint paint);
  /// An upright rectangle that faces +Z.
  void plate(Vec3 centre, Vec2 size, Paint paint);
  /// An upright rectangle that faces +Z and shows a part of a texture. `area` is as it is seen: its x runs along -X.
  void picture(Rect area, Rect uv, Paint paint);
  /// 12 triangles, or 44 with its edges bevelled.
  void box(Vec3 centre, Vec3 size, Paint paint, float bevel = 0);
  /// A box that stands on `foot`, without an underside.
  void block(Vec3 foot, Vec3 size, Paint paint);
  /// Turns a profile of (radius, height) points, listed from the bottom up, about the Y axis through `foot`.
  void lathe(Vec3 foot, const std::vector<Vec2>& profile, Paint paint, int sides = 8,
             Surface surface = Surface::faceted);
  /// A closed rod between two points.
  void rod(Vec3 from, Vec3 to, float radius, Paint paint, int sides = 6, Surface surface = Surface::smooth);
  void ball(Vec3 centre, Vec3 radii, Paint paint, int sides = 8, Surface surface = Surface::smooth);
  /// Draws a side view of (z, y) points, which may be concave, out along X from -width/2 to width/2.
  void extrude(std::vector<Vec2> outline, float width, Paint paint, float bevel = 0);
  void append(const Mesh& mesh);

  /// What follows takes the next slot of the renderer's materials.
  void begin_part() { mesh_.part_starts.push_back(uint32_t(mesh_.indices.size())); }
  /// Darkens the walls built so far towards their feet, fading out `height` above `ground`.
  void darken_near_ground(float ground, float height, float strength = 0.25f);
  /// What has been built so far, without its bounds.
  const Mesh& unfinished() const { return mesh_; }
  size_t triangles() const { return mesh_.indices.size() / 3; }
  /// Hands the mesh over and leaves the kit empty.
  MeshPtr finish();
  /// Hands both over, with the bounds of the two together: for a mesh and its stand-in, so that one appears exactly
  /// as the other goes.
  static std::pair<MeshPtr, MeshPtr> finish_alike(MeshKit& first, MeshKit& second);

 private:
  void set_frame(const Mat4& frame);
  uint32_t vertex(Vec3 position, Vec3 normal, Paint paint);
  void triangle(uint32_t a, uint32_t b, uint32_t c);
  void polygon(const Vec3* corners, size_t count, Paint paint);
  /// A face of a convex solid, its corners in either order.
  void face_away_from(Vec3 inside, std::initializer_list<Vec3> corners, Paint paint);

  Mesh mesh_;
  Mat4 frame_{1};
  glm::mat3 normal_frame_{1};
  bool inside_out_ = false;
};

}  // namespace content
