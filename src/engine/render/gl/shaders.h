/*
 * Holds the shader text for the lit meshes, depth-only drawing, the sky, the effects and the UI.
 * The attribute locations and uniform names are a contract with the C++ side, so a change here
 * needs its match there. The lit and depth-only vertex shaders read position and world rows from
 * the same locations, and so can be fed by the same instance data. The lit and effects fragment
 * shaders call applyFog and compile only with `kFog` in front of them.
 */
#pragma once
// GLSL 3.30 core sources of the renderer's programs, without the #version line.

namespace eng::gl::shaders {

// Shared by the lit, effects and sky programs: linear fog by distance from the camera. Programs
// are built from their sources with this prepended (see Program::build).
inline constexpr const char* kFog = R"(
uniform vec3 uFogColor;
uniform vec3 uFogParams;  // start, end, enabled
vec3 applyFog(vec3 color, float distance) {
  if (uFogParams.z < 0.5) return color;
  float range = max(uFogParams.y - uFogParams.x, 0.001);
  float f = clamp((distance - uFogParams.x) / range, 0.0, 1.0);
  return mix(color, uFogColor, f);
}
)";

// The normal's scaling follows from the matrix being a rotation times a scale. With a scale of 2
// along x, the inverse squared scale is 0.25, and the matrix then multiplies by 2, leaving 0.5,
// which is the 1/2 that the inverse transpose would give. The result is not of unit length; the
// fragment shader normalizes it. The matrix must have no shear, or this shortcut no longer holds.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iRow0;  // rows of the affine world matrix
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iParams;  // emissive, inverse squared axis scales
layout(location = 9) in vec4 iFade;    // screen-door fade, unused
uniform mat4 uViewProj;
// Meshes are flat-shaded: a face's normal and colour come from its triangles' last corner, so
// faces can share their corners (shared_corners.h) and the rasteriser interpolates less.
out vec3 vWorld;
flat out vec3 vNormal;
flat out vec4 vColor;
out vec2 vUv;
flat out float vEmissive;
flat out float vFade;
void main() {
  vec4 p = vec4(aPosition, 1.0);
  vWorld = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
  // The inverse transpose of a scaled rotation is the matrix itself over the squared scales.
  vec3 n = aNormal * iParams.yzw;
  vNormal = vec3(dot(iRow0.xyz, n), dot(iRow1.xyz, n), dot(iRow2.xyz, n));
  vColor = aColor * iColor;
  vUv = aUv;
  vEmissive = iParams.x;
  vFade = iFade.x;
  gl_Position = uViewProj * vec4(vWorld, 1.0);
}
)";

// sunShadow returns 1 for fully lit, also outside the map, so ground beyond its reach is never
// darkened; the normal offset and the small depth bias keep a surface from shadowing itself. In
// shoulder, 0.5 stays 0.5, while 1.0 becomes 0.8 + 0.2 * (1 - exp(-1)), about 0.93. In the dither,
// a fade of 0.25 exceeds the thresholds of cells 0 to 3 (the last is 3.5 / 16, about 0.22), so 4
// pixels of 16 are dropped. An emissive value of 1 shows the bare albedo, without light or
// shoulder but still fogged.
inline constexpr const char* kLitFragment = R"(
in vec3 vWorld;
flat in vec3 vNormal;
flat in vec4 vColor;
in vec2 vUv;
flat in float vEmissive;
flat in float vFade;
uniform vec3 uCameraPos;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform mat4 uLightViewProj;
uniform int uShadows;
uniform vec2 uShadowTexel;     // one texel in shadow map uv
uniform float uNormalBias;     // world units
uniform vec2 uShadowFade;      // distance where shadows start fading, and where they end
out vec4 fragColor;

float sunShadow(vec3 n, float ndl, float distance) {
  if (uShadows == 0 || ndl <= 0.0) return 1.0;
  vec4 ls = uLightViewProj * vec4(vWorld + n * uNormalBias, 1.0);
  vec3 p = ls.xyz / ls.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // Four bilinear comparisons half a texel apart: a soft 3x3-texel edge for four lookups.
  float lit = 0.0;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x)
      lit += texture(uShadowMap, vec3(p.xy + (vec2(x, y) - 0.5) * uShadowTexel, p.z - 0.0005));
  lit *= 0.25;
  float span = max(uShadowFade.y - uShadowFade.x, 0.001);
  float fade = clamp((distance - uShadowFade.x) / span, 0.0, 1.0);
  return mix(lit, 1.0, fade);
}

// Colours up to 0.8 pass as authored; brighter ones roll off toward 1 instead of clipping, so
// the sunlit faces of a saturated block still read as different faces.
vec3 shoulder(vec3 c) {
  vec3 over = max(c - 0.8, 0.0);
  return min(c, 0.8) + 0.2 * (1.0 - exp(-over / 0.2));
}

#ifdef SCREEN_DOOR
// A 4 x 4 ordered dither: a fade of f leaves out the share f of every 4 x 4 block of pixels,
// spread evenly, so what stands behind shows through the gaps.
const int kDither[16] = int[16](0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5);
float ditherThreshold(vec2 pixel) {
  ivec2 cell = ivec2(mod(pixel, 4.0));
  return (float(kDither[cell.y * 4 + cell.x]) + 0.5) / 16.0;
}
#endif

void main() {
#ifdef SCREEN_DOOR
  if (vFade > ditherThreshold(gl_FragCoord.xy)) discard;
#endif
#ifdef UNTEXTURED
  vec4 albedo = vColor;  // on the white texture, whose lookup would give exactly one
#else
  vec4 albedo = vColor * texture(uTexture, vUv);
#endif
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float distance = length(vWorld - uCameraPos);
  float ndl = max(dot(n, -uSunDirection), 0.0);
  float shadow = sunShadow(n, ndl, distance);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 lit = albedo.rgb * (ambient + uSunColor * ndl * shadow);
  lit = mix(shoulder(lit), albedo.rgb, vEmissive);
  fragColor = vec4(applyFog(lit, distance), albedo.a);
}
)";

// Depth alone: the sun's shadow map, and the occluder boxes laid down before a lit view.
inline constexpr const char* kDepthOnlyVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iRow0;
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
uniform mat4 uViewProj;
void main() {
  vec4 p = vec4(aPosition, 1.0);
  gl_Position = uViewProj * vec4(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p), 1.0);
}
)";

// Depth is written from the rasterised position without any help from the shader. No colour is
// output, so its value would be undefined: with a colour buffer attached, colour writes must be
// masked off, as OccluderPrepass::draw does.
inline constexpr const char* kDepthOnlyFragment = R"(
void main() {}
)";

// Needs no vertex buffer: vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), one triangle
// that covers the whole -1 to 1 square. With z equal to w, the depth comes out as 1.
inline constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);  // on the far plane
}
)";

// The ray runs from the pixel's point on the near plane to the one on the far plane, each divided
// by its w, which works for perspective and orthographic cameras alike. Below the horizon the
// ground colour comes in quickly: at a height of -0.0625 the mix is sqrt(0.25) = 0.5, and from
// -0.25 down it is complete. `uSunDirection` points the way the light travels, hence the minus
// sign. The power of 900 draws the tight disc and the power of 12 the wide glow; the max keeps pow
// from a negative base, which is undefined.
inline constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform int uSunDisc;
out vec4 fragColor;
void main() {
  vec4 nearPoint = uInverseViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float up = dir.y;
  vec3 color = up >= 0.0 ? mix(uHorizon, uZenith, pow(up, 0.6))
                         : mix(uHorizon, uGround, pow(min(-up * 4.0, 1.0), 0.5));
  if (uSunDisc != 0) {
    float s = max(dot(dir, -uSunDirection), 0.0);
    color += uSunColor * (pow(s, 900.0) * 2.0 + pow(s, 12.0) * 0.18);
  }
  fragColor = vec4(color, 1.0);
}
)";

// Lines, sprites and particles: unlit, fogged, blended.
inline constexpr const char* kEffectsVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
void main() {
  vWorld = aPosition;
  vUv = aUv;
  vColor = aColor;
  vMode = int(aMode + 0.5);
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Mode 0 is textured and mode 1 a soft round dot; other modes keep the plain vertex colour. The
// dot is solid out to 0.6 of its radius and then fades to nothing at the rim: at 0.8, alpha is
// scaled by 0.2 * 2.5 = 0.5. Fog changes only the colour, so a distant effect stays as transparent
// as it was.
inline constexpr const char* kEffectsFragment = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
flat in int vMode;
uniform vec3 uCameraPos;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 color = vColor;
  if (vMode == 0) {
    color *= texture(uTexture, vUv);
  } else if (vMode == 1) {
    float r = length(vUv * 2.0 - 1.0);
    color.a *= clamp((1.0 - r) * 2.5, 0.0, 1.0);
  }
  if (color.a <= 0.003) discard;
  fragColor = vec4(applyFog(color.rgb, length(vWorld - uCameraPos)), color.a);
}
)";

// Pixels map linearly to clip space: in a viewport 800 wide, x = 400 gives 0 and x = 800 gives 1.
// Shape and size are flat, taken from one corner of each triangle, so all corners of an element
// should carry the same values.
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;  // window pixels, bottom-left origin
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;     // 0..1 across the element's rectangle
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aShape;     // kind, texture mode, corner radius, ring width
layout(location = 5) in vec2 aSize;      // element size in pixels
uniform vec2 uViewport;
out vec2 vUv;
out vec2 vLocal;
out vec4 vColor;
flat out vec4 vShape;
flat out vec2 vSize;
void main() {
  vUv = aUv;
  vLocal = aLocal;
  vColor = aColor;
  vShape = aShape;
  vSize = aSize;
  gl_Position = vec4(aPosition / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// `d` is a distance to the shape's edge in pixels, negative inside, and turns into coverage over
// one pixel: -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0. Kind 0 keeps d at -1 and fills its
// rectangle. Kind 1 caps the corner radius at half the shorter side. From kind 2 on the shape is
// round, and kind 3 keeps only a ring that lies inside the edge: with a width of 4, d is 0 at the
// rim and again 4 pixels in, and -2 midway. Texture mode 2 uses the red channel as alpha alone, so
// the element's own colour shows.
inline constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec2 vLocal;
in vec4 vColor;
flat in vec4 vShape;
flat in vec2 vSize;
uniform sampler2D uTexture;
out vec4 fragColor;
float roundedBox(vec2 p, vec2 halfSize, float r) {
  vec2 q = abs(p) - halfSize + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
  vec4 color = vColor;
  int mode = int(vShape.y + 0.5);
  if (mode == 1) color *= texture(uTexture, vUv);
  if (mode == 2) color.a *= texture(uTexture, vUv).r;
  int kind = int(vShape.x + 0.5);
  vec2 p = (vLocal - 0.5) * vSize;
  float d = -1.0;
  if (kind == 1) {
    d = roundedBox(p, vSize * 0.5, min(vShape.z, min(vSize.x, vSize.y) * 0.5));
  } else if (kind >= 2) {
    float radius = min(vSize.x, vSize.y) * 0.5;
    d = (length((vLocal - 0.5) * 2.0) - 1.0) * radius;
    if (kind == 3) d = abs(d + vShape.w * 0.5) - vShape.w * 0.5;
  }
  color.a *= clamp(0.5 - d, 0.0, 1.0);
  if (color.a <= 0.0) discard;
  fragColor = color;
}
)";

}  // namespace eng::gl::shaders
