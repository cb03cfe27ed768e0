/*
 * Holds the GLSL that moves and lights mesh corners and colours the pixels between them, and a
 * bare pair of stages that leaves only depth in the shadow map. The sources cannot stand alone:
 * the switches in capitals, such as LIT and WET, must be constants declared ahead of them, and
 * names such as to_clip and fog_at come from view_source, which attach_stage puts in front. The
 * vertex stage keeps the sun's share of the light apart from the rest, so that the fragment stage
 * can dim that share alone by its shadow look-up. Attribute locations follow the order of the list
 * in MeshGeometry's constructor.
 */
#pragma once

namespace engine::gl {

// Faces are flat and small, so the light is worked out at their corners. A pixel only looks up what changes across a
// face, and each variant leaves out the look-ups that it has no need of.

inline constexpr const char* mesh_vertex_source = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 finish;  // Glow and gloss.
uniform mat4 model;
uniform mat3 normal_model;
uniform vec4 tint;
uniform vec2 texture_offset;
out vec4 shaded;  // The light that it gives off in the shade, and its opacity.
out vec4 sunned;  // What the sun adds, and the fog.
out vec3 shadow_point, lamp_point, lamp_answer, ground_point;
out vec2 picture_point;

// The same waves as SeaSwell (sea_swell.cpp): direction, length, height and period. It returns the rise and its slope.
const vec4 wave_ways[3] = vec4[3](vec4(0.287, 0.958, 31.0, 0.12), vec4(-0.8, 0.6, 17.0, 0.07),
                                   vec4(0.974, 0.227, 9.0, 0.035));
const float wave_periods[3] = float[3](5.6, 4.1, 2.9);
vec3 swell_at(vec2 point) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < 3; ++i) {
    vec4 wave = wave_ways[i];
    float phase = 6.2831853 * (dot(wave.xy, point) / wave.z - seconds / wave_periods[i]);
    sum += vec3(wave.w * sin(phase), wave.xy * (wave.w * 6.2831853 / wave.z * cos(phase)));
  }
  return sum;
}

void main() {
  vec3 world = (model * vec4(position, 1.0)).xyz;
  vec3 n = normalize(normal_model * normal);
  if (WATER) {
    vec3 swell = swell_at(world.xz);
    world.y += swell.x;
    n = normalize(vec3(-swell.y, 1.0, -swell.z));
  }
  gl_Position = to_clip * vec4(world, 1.0);
  vec3 paint = to_linear(color.rgb * tint.rgb);
  float glow = finish.x * min(1.0, 2.5 * night_glow), gloss = finish.y;
  shaded = vec4(paint, color.a * tint.a);
  sunned = vec4(0.0, 0.0, 0.0, fog_at(gl_Position.w));
  picture_point = uv + texture_offset;
  if (ADDITIVE) shaded.a *= 1.0 - finish.x + glow;
  if (!LIT) return;

  // The variants that have no rain, no lamps or no shadows leave out their sums.
  if (WET) {
    float greyness = 1.0 - smoothstep(0.1, 0.16, abs(color.r - color.b) + abs(color.g - color.r));
    float soaked = wetness * smoothstep(0.9, 1.0, n.y);
    ground_point = vec3(world.xz, soaked * greyness);
    paint *= 1.0 - 0.3 * soaked;
  } else {
    ground_point = vec3(world.xz, 0.0);
  }

  vec3 sight = normalize(world - eye.xyz), mirrored = reflect(sight, n);
  float grazing = 1.0 - abs(dot(sight, n));
  float mirror = gloss * (0.07 + 0.4 * grazing * grazing * grazing) * smoothstep(-0.6, 0.15, mirrored.y);
  float towards = max(dot(mirrored, towards_sun.xyz), 0.0), towards_4 = towards * towards * towards * towards;
  float glint = 0.35 * gloss * towards_4 * towards_4 * towards_4;
  float facing = dot(n, towards_sun.xyz);
  // The side of the sky where the sun stands is the brighter, which keeps walls in the shade apart.
  vec3 ambient = mix(ground_light.rgb, fill_light.rgb, 0.6 + 0.4 * n.y) * (1.05 + 0.12 * facing + 0.07 * n.x);
  shaded.rgb = mix(paint * ambient, to_linear(sky_towards(mirrored.y)), mirror);
  sunned.rgb = sun_light.rgb * (paint * max(facing, 0.0) + glint * step(0.0, facing)) * (1.0 - glow);
  // Dark glass that glows shows the warm room behind it; any other colour shines as itself.
  float darkness = 1.0 - smoothstep(0.3, 0.4, max(paint.r, max(paint.g, paint.b)));
  shaded.rgb = mix(shaded.rgb, mix(paint * 1.15, vec3(1.0, 0.68, 0.26), darkness), glow);

  if (SHADOWS) shadow_point = (to_shadow_map * vec4(world + (n * 1.8 + towards_sun.xyz) * shadow_texel, 1.0)).xyz;
  if (LAMPS) {
    lamp_point = to_lamp_map(world + n * vec3(1.0, 0.0, 1.0));
    lamp_answer = paint * (1.05 + 0.45 * n.y) * (1.0 - glow);
  }
}
)";

// WET, WATER, SHADOWS and LAMPS count on LIT, since without it the vertex stage returns before it
// writes the points that they look up. Near the edge of the shadow map the sun takes over: a
// squared distance of 0.75 from the centre adds nothing and 1 gives full sun, so what lies outside
// is lit. Lamplight is full from 2.5 units below the height in the map's alpha, as 2.5 / 128 * 128
// * 0.4 = 1, and gone at that height. Additive surfaces fade to black in fog, because adding the
// horizon's colour would brighten the picture.
inline constexpr const char* mesh_fragment_source = R"(
uniform mediump sampler2D picture, glyph_atlas, lamp_map, noise;
uniform highp sampler2DShadow shadow_map;
in vec4 shaded, sunned;
in vec3 shadow_point, lamp_point, lamp_answer, ground_point;
in vec2 picture_point;
out vec4 pixel;

void main() {
  float sun = 1.0;
  if (SHADOWS) {
    vec2 off_centre = shadow_point.xy * 2.0 - 1.0;
    if (BLURRED) {
      vec3 a = vec3(0.9, 0.35, 0.0) / float(textureSize(shadow_map, 0).x), b = vec3(-a.y, a.x, 0.0);
      sun = 0.25 * (texture(shadow_map, shadow_point + a) + texture(shadow_map, shadow_point - a) +
                    texture(shadow_map, shadow_point + b) + texture(shadow_map, shadow_point - b));
    } else {
      sun = texture(shadow_map, shadow_point);
    }
    sun = max(sun, clamp(dot(off_centre, off_centre) * 4.0 - 3.0, 0.0, 1.0));
  }
  vec3 light = shaded.rgb + sunned.rgb * sun;
  vec3 lamplight = vec3(0.0);
  if (LAMPS) {
    vec4 lamps = texture(lamp_map, lamp_point.xy);
    lamplight = to_linear(lamps.rgb) * clamp((lamps.a - lamp_point.z) * lamp_map_height * 0.4, 0.0, 1.0);
    light += lamp_answer * lamplight;
  }
  pixel = vec4(to_display(light), shaded.a);
  if (TEXTURED) pixel *= texture(picture, picture_point);
  if (LETTERING) {
    // The edge fades over a pixel: the atlas's distance changes by about 85 across its whole width.
    float blur = min(85.0 * 0.6 * length(fwidth(picture_point)), 0.8);
    pixel.a *= clamp((texture(glyph_atlas, picture_point).a - 0.46) / blur + 0.5, 0.0, 1.0);
  }
  if (WATER) {
    float swell = texture(noise, ground_point.xy * vec2(0.04, 0.11) + seconds * vec2(0.012, 0.007)).r +
                  texture(noise, ground_point.yx * vec2(0.17, 0.06) - seconds * vec2(0.016, 0.004)).r;
    pixel.rgb = mix(pixel.rgb * (0.84 + 0.16 * swell), horizon.rgb + 0.1, 0.45 * smoothstep(1.26, 1.38, swell));
  } else if (WET) {
    float puddle = smoothstep(0.54, 0.62, texture(noise, ground_point.xy * 0.035).r);
    pixel.rgb = mix(pixel.rgb, horizon.rgb + lamplight * 0.8, ground_point.z * (0.05 + 0.2 * puddle));
  }
  float fog = clamp(sunned.a, 0.0, 1.0);
  pixel.rgb = mix(pixel.rgb, ADDITIVE ? vec3(0.0) : horizon.rgb, fog);
  if (!BLENDED) pixel.a = 1.0;
}
)";

// The matrix is the one that the lit meshes use for their look-up, so the depths written here and
// compared there agree. It yields 0..1 for reading a texture, and the last step takes that back to
// clip space: 0.5 becomes 0, the middle of the map. The sun's projection is orthographic, so w can
// simply be 1.
inline constexpr const char* caster_vertex_source = R"(
layout(location = 0) in vec3 position;
uniform mat4 model;
void main() { gl_Position = vec4((to_shadow_map * (model * vec4(position, 1.0))).xyz * 2.0 - 1.0, 1.0); }
)";

// Depth is written without any help from the shader, so there is nothing to do for a pixel. It
// still has to exist, since Program links a vertex and a fragment stage together.
inline constexpr const char* caster_fragment_source = "void main() {}";

}  // namespace engine::gl
