/*
 * Turns simple solids into one triangle mesh. Shapes work out their corners in the current frame
 * and send them through vertex(), which applies the frame, and triangle(), which keeps the winding
 * right when the frame mirrors. Frames nest by scope, so a shape must be built while its frame
 * object is alive. Outlines to be extruded are first made anticlockwise, as the cutting and
 * insetting helpers depend on it. Finishing works out the bounds, moves the mesh out and leaves
 * the current frame as it is.
 */
#include "content/art/mesh_kit.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <numeric>
#include <utility>

namespace content {
namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Cuts an anticlockwise outline into triangles, ear by ear.
std::vector<std::array<size_t, 3>> triangulate(const std::vector<Vec2>& outline) {
  std::vector<std::array<size_t, 3>> triangles;
  std::vector<size_t> rest(outline.size());
  std::iota(rest.begin(), rest.end(), 0);
  // `misses` counts the corners passed over since the last cut. A whole round without an ear ends
  // the loop, so an outline that crosses itself may give too few triangles but can't run for ever.
  for (size_t i = 0, misses = 0; rest.size() >= 3 && misses < rest.size(); i = (i + 1) % rest.size()) {
    const std::array corners{rest[(i + rest.size() - 1) % rest.size()], rest[i], rest[(i + 1) % rest.size()]};
    const Vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
    const auto is_inside = [&](size_t other) {
      const Vec2 p = outline[other];
      return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
             cross(a - c, p - c) >= 0;
    };
    // A negative turn is a concave corner. A straight one gives 0 and may be cut, which leaves a
    // triangle without area but drops the corner.
    if (cross(b - a, c - b) < 0 || std::any_of(rest.begin(), rest.end(), is_inside)) {
      ++misses;
      continue;
    }
    triangles.push_back(corners);
    rest.erase(rest.begin() + long(i));
    misses = 0;
  }
  return triangles;
}

/// An anticlockwise outline with each edge moved inwards.
std::vector<Vec2> inset(const std::vector<Vec2>& outline, float distance) {
  const auto inwards = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2{from.y - to.y, to.x - from.x}); };
  std::vector<Vec2> moved;
  for (size_t i = 0, n = outline.size(); i < n; ++i) {
    const Vec2 before = inwards(outline[(i + n - 1) % n], outline[i]);
    const Vec2 after = inwards(outline[i], outline[(i + 1) % n]);
    // At a right angle the dot product is 0, so with a distance of 0.15 the corner moves 0.15
    // along both normals. The floor of 0.5 takes over where the edges turn by more than 120
    // degrees, and keeps a sharp point from shooting far inwards.
    moved.push_back(outline[i] + (before + after) * distance / std::max(0.5f, 1 + glm::dot(before, after)));
  }
  return moved;
}

// Sums the cross products of a fan, so a straight run in the first three corners does no harm.
// Corners that span no area get an upward normal, as a zero vector can't be normalized.
Vec3 normal_of(const Vec3* corners, size_t count) {
  Vec3 sum{0};
  for (size_t i = 2; i < count; ++i) sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return sum == Vec3{0} ? y_axis : glm::normalize(sum);
}

}  // namespace

// The outer frame is saved before the body replaces it. Frames must end in the reverse order of
// their making, or a stale one is put back.
MeshKit::Frame::Frame(MeshKit& kit, const Mat4& change) : kit_(kit), outer_(kit.frame_) {
  kit.set_frame(outer_ * change);
}

MeshKit::Frame MeshKit::at(Vec3 position, Vec3 euler, Vec3 scale) {
  // A point is scaled first, then turned, then moved.
  return {*this, glm::scale(glm::translate(Mat4{1}, position) * glm::mat4_cast(from_euler(euler)), scale)};
}

void MeshKit::tile(Vec3 centre, Vec2 size, Paint paint) {
  const Vec3 x = x_axis * size.x / 2.f, z = z_axis * size.y / 2.f;
  face({centre - x - z, centre - x + z, centre + x + z, centre + x - z}, paint);
}

void MeshKit::plate(Vec3 centre, Vec2 size, Paint paint) {
  const Vec3 x = x_axis * size.x / 2.f, y = y_axis * size.y / 2.f;
  face({centre + x - y, centre + x + y, centre - x + y, centre - x - y}, paint);
}

void MeshKit::picture(Rect area, Rect uv, Paint paint) {
  plate({-area.centre().x, area.centre().y, 0}, {area.width, area.height}, paint);
  // The plate's four vertices are the last ones added. Seen from +Z they run lower left, upper
  // left, upper right, lower right, and the uv corners follow that order.
  auto corner = mesh_.vertices.end() - 4;
  for (const Vec2 point : {uv.min(), Vec2{uv.x, uv.max().y}, uv.max(), Vec2{uv.max().x, uv.y}}) corner++->uv = point;
}

void MeshKit::box(Vec3 centre, Vec3 size, Paint paint, float bevel) {
  const Vec3 outer = size / 2.f;
  // The bevel is capped at half the smallest side, so that opposite edges of a face meet at worst
  // and never cross. A 2 m cube with a bevel of 0.25 has its +X face at x 1, reaching to 0.75
  // along Y and Z.
  const Vec3 inner = outer - std::min({bevel, outer.x, outer.y, outer.z});
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    // A corner of the face that looks along `facing`, by its side on each of the three axes.
    const auto corner = [&](int facing, float on_axis, float on_u, float on_v) {
      Vec3 sides, reach = inner;
      sides[axis] = on_axis, sides[u] = on_u, sides[v] = on_v;
      reach[facing] = outer[facing];
      return centre + sides * reach;
    };
    for (const float a : {-1.f, 1.f}) {
      face_away_from(centre,
                     {corner(axis, a, -1, -1), corner(axis, a, -1, 1), corner(axis, a, 1, 1), corner(axis, a, 1, -1)},
                     paint);
      if (bevel <= 0) continue;
      // Each axis is paired with the next one only, so the 12 edges come once each; the 8 corners
      // come with axis 0 alone. In triangles that makes 12 + 24 + 8 = 44.
      for (const float b : {-1.f, 1.f}) {
        face_away_from(centre, {corner(axis, a, b, -1), corner(axis, a, b, 1), corner(u, a, b, 1), corner(u, a, b, -1)},
                       paint);
        if (axis != 0) continue;
        for (const float c : {-1.f, 1.f}) {
          face_away_from(centre, {corner(axis, a, b, c), corner(u, a, b, c), corner(v, a, b, c)}, paint);
        }
      }
    }
  }
}

void MeshKit::block(Vec3 foot, Vec3 size, Paint paint) {
  const Vec3 x = x_axis * size.x / 2.f, z = z_axis * size.z / 2.f, up = y_axis * size.y;
  const Vec3 base[] = {foot - x - z, foot - x + z, foot + x + z, foot + x - z};
  for (int i = 0; i < 4; ++i) face({base[i], base[(i + 1) % 4], base[(i + 1) % 4] + up, base[i] + up}, paint);
  tile(foot + up, {size.x, size.z}, paint);
}

void MeshKit::lathe(Vec3 foot, const std::vector<Vec2>& profile, Paint paint, int sides, Surface surface) {
  const auto outward = [&](size_t segment) {
    const Vec2 along = profile[segment + 1] - profile[segment];
    return glm::normalize(Vec2{along.y, -along.x});
  };
  // A smooth surface shares its normals between segments, except across a sharp edge.
  const auto normal = [&](size_t segment, size_t neighbour) {
    const Vec2 own = outward(segment);
    // For the first segment i - 1 wraps round to the largest size_t, which this test turns down
    // like the index past the last segment.
    const bool shared = surface == Surface::smooth && neighbour < profile.size() - 1;
    // 0.45 is the cosine of about 63 degrees: the right-angled rim of a rod stays sharp, while a
    // ball of three rings, whose segments turn by 60 degrees, is still blended.
    return shared && glm::dot(own, outward(neighbour)) > 0.45f ? glm::normalize(own + outward(neighbour)) : own;
  };
  const auto turned = [&](Vec2 point, float side) {
    return direction_of(360 * (side + 0.5f) / float(sides)) * point.x + y_axis * point.y;
  };
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    const Vec2 low = profile[i], high = profile[i + 1], low_normal = normal(i, i - 1), high_normal = normal(i, i + 1);
    for (int side = 0; side < sides; ++side) {
      const auto corner = [&](Vec2 point, Vec2 facing, int edge) {
        const float lit_as = float(side) + (surface == Surface::smooth ? float(edge) : 0.5f);
        return vertex(foot + turned(point, float(side + edge)), turned(facing, lit_as), paint);
      };
      const uint32_t first = corner(low, low_normal, 0), opposite = corner(high, high_normal, 1);
      // Where the profile meets the axis, two corners of the quad coincide, and the triangle that
      // would have no area is left out.
      if (low.x > 0) triangle(first, corner(low, low_normal, 1), opposite);
      if (high.x > 0) triangle(first, opposite, corner(high, high_normal, 0));
    }
  }
}

void MeshKit::rod(Vec3 from, Vec3 to, float radius, Paint paint, int sides, Surface surface) {
  const float length = glm::distance(from, to);
  const Quat along = look_rotation(to - from) * from_euler({90, 0, 0});
  const Frame frame(*this, glm::translate(Mat4{1}, from) * glm::mat4_cast(along));
  lathe(Vec3{0}, {{0, 0}, {radius, 0}, {radius, length}, {0, length}}, paint, sides, surface);
}

void MeshKit::ball(Vec3 centre, Vec3 radii, Paint paint, int sides, Surface surface) {
  const int rings = std::max(3, sides / 2);
  std::vector<Vec2> profile{{0, -1}};
  for (int ring = 1; ring < rings; ++ring) {
    const float angle = pi * float(ring) / float(rings);
    profile.push_back({std::sin(angle), -std::cos(angle)});
  }
  // The poles are given outright, as the sine of pi in floats is not quite 0 and the lathe tests
  // for a radius above 0.
  profile.push_back({0, 1});
  const Frame frame = at(centre, Vec3{0}, radii);
  lathe(Vec3{0}, profile, paint, sides, surface);
}

void MeshKit::extrude(std::vector<Vec2> outline, float width, Paint paint, float bevel) {
  // Repeated neighbours would make an edge without direction, which the inset can't normalize. The
  // last point is not compared with the first, so callers must not close the outline themselves.
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::reverse(outline.begin(), outline.end());

  const std::vector<Vec2> cap = bevel > 0 ? inset(outline, bevel) : outline;
  const float half = width / 2, shoulder = half - bevel;
  const auto band = [&](const std::vector<Vec2>& left, float left_x, const std::vector<Vec2>& right, float right_x) {
    for (size_t i = 0; i < outline.size(); ++i) {
      const size_t j = (i + 1) % outline.size();
      face({{left_x, left[i].y, left[i].x},
            {right_x, right[i].y, right[i].x},
            {right_x, right[j].y, right[j].x},
            {left_x, left[j].y, left[j].x}},
           paint);
    }
  };
  band(outline, -shoulder, outline, shoulder);
  // inset() keeps the number and order of the points, so triangles cut from the outline serve the
  // shrunken cap too.
  const auto cap_triangles = triangulate(outline);
  mirrored([&] {
    if (bevel > 0) band(cap, -half, outline, -shoulder);
    const auto first = uint32_t(mesh_.vertices.size());
    for (const Vec2 point : cap) vertex({-half, point.y, point.x}, -x_axis, paint);
    for (const auto& [a, b, c] : cap_triangles) triangle(first + uint32_t(a), first + uint32_t(b), first + uint32_t(c));
  });
}

// `mesh` must not be this kit's own, as push_back() may move the vertices being read. Its part
// starts are not taken over.
void MeshKit::append(const Mesh& mesh) {
  const auto first = uint32_t(mesh_.vertices.size());
  for (Vertex copy : mesh.vertices) {
    copy.position = to_mesh(copy.position);
    copy.normal = glm::normalize(normal_frame_ * copy.normal);
    mesh_.vertices.push_back(copy);
  }
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    triangle(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]);
  }
}

void MeshKit::darken_near_ground(float ground, float height, float strength) {
  for (Vertex& corner : mesh_.vertices) {
    const float nearness = 1 - fraction_between(ground, ground + height, corner.position.y);
    // With a strength of 0.25 an upright wall keeps 0.75 of its colour at the ground, 200 becoming
    // 150, while a face that looks straight up keeps all of it. Heights are those of the mesh, not
    // of the current frame, and a second call darkens again.
    const float light = 1 - strength * nearness * (1 - std::max(0.f, corner.normal.y));
    for (uint8_t* part : {&corner.color.r, &corner.color.g, &corner.color.b}) *part = uint8_t(*part * light);
  }
}

namespace {

Bounds bounds_of(const Mesh& mesh) {
  if (mesh.vertices.empty()) return {};
  Bounds bounds{mesh.vertices[0].position, mesh.vertices[0].position};
  for (const Vertex& corner : mesh.vertices)
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  return bounds;
}

MeshPtr hand_over(Mesh& mesh, const Bounds& bounds) {
  mesh.bounds = bounds;
  mesh.vertices.shrink_to_fit();
  mesh.indices.shrink_to_fit();
  return std::make_shared<const Mesh>(std::exchange(mesh, {}));
}

}  // namespace

MeshPtr MeshKit::finish() { return hand_over(mesh_, bounds_of(mesh_)); }

std::pair<MeshPtr, MeshPtr> MeshKit::finish_alike(MeshKit& first, MeshKit& second) {
  Bounds both = bounds_of(first.mesh_);
  // An empty mesh has default bounds, which must not stretch those of the other.
  if (first.mesh_.vertices.empty()) {
    both = bounds_of(second.mesh_);
  } else if (!second.mesh_.vertices.empty()) {
    const Bounds other = bounds_of(second.mesh_);
    both = {glm::min(both.min, other.min), glm::max(both.max, other.max)};
  }
  return {hand_over(first.mesh_, both), hand_over(second.mesh_, both)};
}

void MeshKit::set_frame(const Mat4& frame) {
  frame_ = frame;
  // The inverse transpose keeps normals square to their faces under uneven scaling: at {2, 1, 1} a
  // normal along (1, 1, 0) turns towards (0.5, 1, 0). No scale may be 0, as the matrix would have
  // no inverse.
  normal_frame_ = glm::transpose(glm::inverse(glm::mat3{frame}));
  inside_out_ = glm::determinant(glm::mat3{frame}) < 0;
}

uint32_t MeshKit::vertex(Vec3 position, Vec3 normal, Paint paint) {
  mesh_.vertices.push_back({.position = to_mesh(position),
                            .normal = glm::normalize(normal_frame_ * normal),
                            .uv = {position.x, position.z},
                            .color = to_rgba8(paint.color),
                            .glow = to_byte(paint.glow),
                            .gloss = to_byte(paint.gloss)});
  return uint32_t(mesh_.vertices.size() - 1);
}

void MeshKit::triangle(uint32_t a, uint32_t b, uint32_t c) {
  if (inside_out_) std::swap(b, c);
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

// Fans out from corner 0, a quad giving 0 1 2 and 0 2 3, which holds for convex faces only. Each
// face has vertices of its own, so its edges look sharp.
void MeshKit::polygon(const Vec3* corners, size_t count, Paint paint) {
  const Vec3 normal = normal_of(corners, count);
  const auto first = uint32_t(mesh_.vertices.size());
  for (size_t i = 0; i < count; ++i) vertex(corners[i], normal, paint);
  for (uint32_t i = 2; i < count; ++i) triangle(first, first + i - 1, first + i);
}

void MeshKit::face_away_from(Vec3 inside, std::initializer_list<Vec3> corners, Paint paint) {
  std::array<Vec3, 4> ordered{};
  if (glm::dot(normal_of(corners.begin(), corners.size()), *corners.begin() - inside) >= 0) {
    std::copy(corners.begin(), corners.end(), ordered.begin());
  } else {
    std::reverse_copy(corners.begin(), corners.end(), ordered.begin());
  }
  polygon(ordered.data(), corners.size(), paint);
}

}  // namespace content
