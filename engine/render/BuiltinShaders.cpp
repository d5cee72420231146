/*
 * Supplies the GLSL text and render state of the built-in shaders as a list of named ShaderSource
 * values. Surfaces, skies and image effects each share one vertex stage and one block of fragment
 * declarations and helpers, to which a short body with main is appended; the shadow caster stands
 * alone. The builder functions then set depth, culling and queue, and BuiltinShaderSources pairs
 * the results with names. The GLSL has no #version line, so one must be put in front before it
 * compiles. Uniform names must stay in step with the property lists.
 */
#include "engine/render/BuiltinShaders.h"

namespace {

// ---- surfaces ----

const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_Proj;
uniform vec4 _MainTex_ST;
out vec3 v_World;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Normal = mat3(u_Model) * a_Normal;
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color;
    gl_Position = u_Proj * u_View * world;
}
)";

// Shared by every surface fragment shader: lights, fog, the main inputs.
const char* kSurfaceCommon = R"(
in vec3 v_World;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _TintColor;
uniform vec4 _EmissionColor;
uniform vec4 u_Tint;
uniform vec3 u_Ambient;
uniform vec3 u_CameraPos;
uniform vec4 u_FogColor;
uniform vec4 u_FogParams;  // mode (0 off, 1 linear, 2 exp, 3 exp2), density, start, end
uniform int u_LightCount;
uniform vec4 u_LightPos[8];    // xyz position, w type (0 spot, 1 directional, 2 point)
uniform vec4 u_LightDir[8];    // xyz forward, w range
uniform vec4 u_LightColor[8];  // rgb colour * intensity, w cosine of the half cone
// Map 0 is the sun's, map 1 a spot light's, map 2 a point light's six faces.
uniform sampler2D u_ShadowMap0;
uniform sampler2D u_ShadowMap1;
uniform sampler2D u_ShadowMap2;
uniform mat4 u_ShadowMatrix0;  // world to the map's coordinates and depth (0..1)
uniform mat4 u_ShadowMatrix1;
uniform mat4 u_ShadowMatrix2[6];  // per face: +X, -X, +Y, -Y, +Z, -Z
// Index of the shadowed light (-1 none), strength, soft (0/1), world size of a
// texel (for a spot: at one metre from the light).
uniform vec4 u_ShadowParams0;
uniform vec4 u_ShadowParams1;
uniform vec4 u_ShadowParams2;
uniform float u_ReceiveShadows;
uniform sampler2D u_Cookie;
uniform mat4 u_CookieMatrix;   // world to cookie space
uniform float u_CookieLight;   // index of the light with the cookie, -1 none

float ShadowTest(sampler2D map, vec2 uv, float depth) {
    return depth <= texture(map, uv).r ? 1.0 : 0.0;
}

// 1 lit, 0 fully shadowed; the point is pushed along its normal by `offset`
// (a texel or so), which keeps lit faces from shadowing themselves.
float Shadow(sampler2D map, mat4 toMap, vec4 params, vec3 p, vec3 offset, float bias) {
    vec4 s = toMap * vec4(p + offset, 1.0);
    if (s.w <= 0.0) return 1.0;
    vec3 c = s.xyz / s.w;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    float depth = c.z - bias;
    float lit = 0.0;
    if (params.z > 0.5) {
        vec2 texel = 1.0 / vec2(textureSize(map, 0));
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 1; ++y) lit += ShadowTest(map, c.xy + vec2(float(x), float(y)) * texel, depth);
        lit /= 9.0;
    } else {
        lit = ShadowTest(map, c.xy, depth);
    }
    return mix(1.0, lit, params.y);
}

// The cube face a direction from a point light falls on.
int CubeFace(vec3 d) {
    vec3 a = abs(d);
    if (a.x >= a.y && a.x >= a.z) return d.x > 0.0 ? 0 : 1;
    if (a.y >= a.z) return d.y > 0.0 ? 2 : 3;
    return d.z > 0.0 ? 4 : 5;
}

bool Shadowed(float light, vec4 params) {
    return u_ReceiveShadows > 0.5 && abs(light - params.x) < 0.5;
}

// Spot cookies cover the cone; directional ones tile across the light's xy.
vec3 Cookie(int i, vec3 p) {
    vec4 c = u_CookieMatrix * vec4(p, 1.0);
    vec2 uv = c.xy;
    if (u_LightPos[i].w < 0.5) {
        if (c.w <= 0.0) return vec3(0.0);
        uv = c.xy / c.w * 0.5 + 0.5;
        if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) return vec3(0.0);
    }
    vec4 t = texture(u_Cookie, uv);
    return t.rgb * t.a;
}

vec3 Lighting(vec3 n, vec3 p) {
    vec3 sum = u_Ambient;
    for (int i = 0; i < 8; ++i) {
        if (i >= u_LightCount) break;
        vec3 l;
        float atten = 1.0;
        float dist = 1.0;
        if (u_LightPos[i].w > 0.5 && u_LightPos[i].w < 1.5) {
            l = -u_LightDir[i].xyz;
        } else {
            vec3 d = u_LightPos[i].xyz - p;
            dist = length(d);
            l = d / max(dist, 1e-4);
            float k = clamp(1.0 - dist / u_LightDir[i].w, 0.0, 1.0);
            atten = k * k;
            if (u_LightPos[i].w < 0.5) {
                float c = dot(-l, u_LightDir[i].xyz);
                atten *= smoothstep(u_LightColor[i].w, mix(u_LightColor[i].w, 1.0, 0.2), c);
            }
        }
        float diffuse = max(dot(n, l), 0.0) * atten;
        if (diffuse <= 0.0) continue;
        vec3 mask = vec3(1.0);
        float light = float(i);
        if (Shadowed(light, u_ShadowParams0))
            mask *= Shadow(u_ShadowMap0, u_ShadowMatrix0, u_ShadowParams0, p, n * (u_ShadowParams0.w * 1.5), 0.0005);
        if (Shadowed(light, u_ShadowParams1))
            mask *= Shadow(u_ShadowMap1, u_ShadowMatrix1, u_ShadowParams1, p, n * (u_ShadowParams1.w * 1.5 * dist), 0.0);
        if (Shadowed(light, u_ShadowParams2)) {
            vec3 offset = n * (u_ShadowParams2.w * 1.5 * dist);
            int face = CubeFace(p + offset - u_LightPos[i].xyz);
            mask *= Shadow(u_ShadowMap2, u_ShadowMatrix2[face], u_ShadowParams2, p, offset, 0.0);
        }
        if (abs(light - u_CookieLight) < 0.5) mask *= Cookie(i, p);
        sum += u_LightColor[i].rgb * diffuse * mask;
    }
    return sum;
}

vec3 ApplyFog(vec3 c) {
    float mode = u_FogParams.x;
    if (mode < 0.5) return c;
    float d = distance(v_World, u_CameraPos);
    float f;
    if (mode < 1.5) f = (u_FogParams.w - d) / max(u_FogParams.w - u_FogParams.z, 1e-4);
    else if (mode < 2.5) f = exp(-u_FogParams.y * d);
    else { float k = u_FogParams.y * d; f = exp(-k * k); }
    return mix(u_FogColor.rgb, c, clamp(f, 0.0, 1.0));
}
)";

// The common block comes first because GLSL needs Lighting and ApplyFog declared before a body
// calls them. Light indices arrive as floats, so a difference below 0.5 stands for equality and -1
// matches no light. Shadow treats points outside the map as lit. Its soft test averages nine taps:
// with 3 of 9 lit and strength 0.8, the light keeps 0.2 + 0.8 * 0.333, about 0.47. For spot and
// point lights the normal offset grows with distance, since a texel covers more ground farther
// away.
std::string Surface(const char* body) {
    return std::string(kSurfaceCommon) + body;
}

// Back faces use the flipped normal, so a two-sided surface is lit correctly from behind. Emission
// is added after lighting, so it shows in the dark, but before fog, so distance still hides it.
// Point and spot lights fade by the square of 1 - dist / range: with range 10, a point 5 away gets
// 0.25 and one at 10 gets nothing. Shadows and cookies mask only the direct light, never the
// ambient term.
const char* kLit = R"(
void main() {
    vec4 albedo = texture(_MainTex, v_UV) * _Color * v_Color * u_Tint;
    vec3 n = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
    vec3 c = albedo.rgb * Lighting(n, v_World) + _EmissionColor.rgb;
    fragColor = vec4(ApplyFog(c), albedo.a);
}
)";

// Terrain: the splat colours arrive per vertex.
const char* kTerrain = R"(
void main() {
    vec4 albedo = v_Color * _Color * u_Tint;
    vec3 c = albedo.rgb * Lighting(normalize(v_Normal), v_World);
    fragColor = vec4(ApplyFog(c), 1.0);
}
)";

// Reads neither texture, vertex colour nor lights, but fog still applies. Linear fog from 10 to 30
// leaves half of the colour at distance 20; alpha is not fogged.
const char* kUnlitColor = R"(
void main() {
    vec4 c = _Color * u_Tint;
    fragColor = vec4(ApplyFog(c.rgb), c.a);
}
)";

// Vertex colours are ignored here, unlike in kVertexColored. The UV already carries the tiling and
// offset of _MainTex_ST from the vertex stage.
const char* kUnlitTexture = R"(
void main() {
    vec4 c = texture(_MainTex, v_UV) * _Color * u_Tint;
    fragColor = vec4(ApplyFog(c.rgb), c.a);
}
)";

// The factor 2 makes a tint of 0.5 neutral, leaving room to brighten as well as darken. Doubling
// can push alpha past 1 (a tint alpha of 0.8 gives 1.6), so it is clamped before blending uses it.
const char* kParticle = R"(
void main() {
    vec4 c = 2.0 * _TintColor * v_Color * texture(_MainTex, v_UV) * u_Tint;
    fragColor = vec4(ApplyFog(c.rgb), clamp(c.a, 0.0, 1.0));
}
)";

// Used for sprites and text. It skips ApplyFog, so these keep their full colour at any distance.
const char* kVertexColored = R"(
void main() {
    vec4 c = texture(_MainTex, v_UV) * _Color * v_Color * u_Tint;
    fragColor = c;
}
)";

// ---- shadow casters: depth only ----

const char* kCasterVertex = R"(
layout(location = 0) in vec3 a_Position;
uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_Proj;
void main() {
    gl_Position = u_Proj * u_View * u_Model * vec4(a_Position, 1.0);
}
)";

// The colour is a placeholder; the depth written by rasterisation is what ShadowTest later
// compares against.
const char* kCasterFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// ---- skies: one full-screen triangle; each pixel becomes a view direction ----

const char* kSkyVertex = R"(
out vec2 v_Clip;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Clip = p * 2.0 - 1.0;
    gl_Position = vec4(v_Clip, 0.0, 1.0);
}
)";

// The vertex stage makes its corners from gl_VertexID, so a draw needs three vertices and no
// buffer: ids 0, 1 and 2 give clip positions (-1,-1), (3,-1) and (-1,3), which cover the screen.
// ViewDirection takes the unprojected far point as a direction from the origin, so
// u_ClipToDirection must leave out the camera's position.
const char* kSkyCommon = R"(
in vec2 v_Clip;
out vec4 fragColor;
uniform mat4 u_ClipToDirection;
uniform vec4 u_SkyTint;
uniform vec3 u_SunDir;    // towards the sun
uniform vec3 u_SunColor;  // colour * intensity
uniform float _Exposure;
vec3 ViewDirection() {
    vec4 far = u_ClipToDirection * vec4(v_Clip, 1.0, 1.0);
    return normalize(far.xyz / far.w);
}
)";

// The tint is the colour at the horizon, deepening to blue overhead, with the
// sun's disc and glow above the horizon and the ground colour below it.
const char* kProceduralSky = R"(
uniform vec4 _GroundColor;
uniform float _SunSize;
void main() {
    vec3 d = ViewDirection();
    vec3 tint = u_SkyTint.rgb;
    vec3 sky = mix(tint, tint * vec3(0.55, 0.7, 1.0), sqrt(clamp(d.y, 0.0, 1.0)));
    float toSun = max(dot(d, normalize(u_SunDir)), 0.0);
    float disc = smoothstep(cos(_SunSize * 1.3), cos(_SunSize), toSun);
    float aboveHorizon = smoothstep(-0.02, 0.02, d.y) * smoothstep(-0.1, 0.05, u_SunDir.y);
    sky += u_SunColor * (disc + 0.35 * pow(toSun, 32.0)) * aboveHorizon;
    vec3 ground = _GroundColor.rgb * tint;
    vec3 c = mix(ground, sky, smoothstep(-0.03, 0.0, d.y));
    fragColor = vec4(c * _Exposure, 1.0);
}
)";

// The square root makes the colour change fastest near the horizon: at a height of 0.25 the sky is
// already halfway to the top colour. The branch keeps the argument of sqrt from going negative,
// which GLSL leaves undefined.
const char* kGradientSky = R"(
uniform vec4 _TopColor;
uniform vec4 _HorizonColor;
uniform vec4 _BottomColor;
void main() {
    float up = ViewDirection().y;
    vec3 c = up >= 0.0 ? mix(_HorizonColor.rgb, _TopColor.rgb, sqrt(up))
                       : mix(_HorizonColor.rgb, _BottomColor.rgb, sqrt(-up));
    fragColor = vec4(c * u_SkyTint.rgb * _Exposure, 1.0);
}
)";

// ---- image effects: one full-screen triangle, _MainTex is the source image ----

const char* kEffectVertex = R"(
out vec2 v_UV;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_UV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Effects multiply pixel distances by _MainTex_TexelSize.xy to get UV offsets. The Luma weights
// add up to 1, so greys keep their value. Hash gives a repeatable pseudo-random number from 0 up
// to 1 for a position, so noise moves only if its input does.
const char* kEffectCommon = R"(
in vec2 v_UV;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Time;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
)";

// As in Surface, the shared declarations must precede the body, which adds just its own uniforms
// and main.
std::string Effect(const char* body) {
    return std::string(kEffectCommon) + body;
}

const char* kCopy = R"(
void main() { fragColor = texture(_MainTex, v_UV); }
)";

// Splits the colour into brightness and two colour differences, scales each and converts back. The
// constants nearly cancel (0.713 * 1.403 is about 1), so scales of 1, 1, 1 return the source
// colour; setting _ValueY and _ValueZ to 0 leaves grey.
const char* kTint = R"(
uniform float _ValueX;  // scale of Y
uniform float _ValueY;  // scale of U
uniform float _ValueZ;  // scale of V
void main() {
    vec4 c = texture(_MainTex, v_UV);
    float y = Luma(c.rgb) * _ValueX;
    float u = (c.b - Luma(c.rgb)) * 0.565 * _ValueY;
    float v = (c.r - Luma(c.rgb)) * 0.713 * _ValueZ;
    fragColor = vec4(y + 1.403 * v, y - 0.344 * u - 0.714 * v, y + 1.770 * u, c.a);
}
)";

// Blend 0 keeps the source and 1 gives full grey. The clamp stops values outside that range from
// extrapolating the colours.
const char* kBW = R"(
uniform float _bwBlend;
void main() {
    vec4 c = texture(_MainTex, v_UV);
    fragColor = vec4(mix(c.rgb, vec3(Luma(c.rgb)), clamp(_bwBlend, 0.0, 1.0)), c.a);
}
)";

// Red is read from the left and blue from the right, so red fringes move right and blue ones left
// while green stays put. With _ValueX 4 and _Intensity 0.5 the shift is 2 pixels.
const char* kBleeding = R"(
uniform float _Intensity;
uniform float _ValueX;
void main() {
    float offset = _ValueX * _Intensity * _MainTex_TexelSize.x;
    vec4 c = texture(_MainTex, v_UV);
    c.r = texture(_MainTex, v_UV - vec2(offset, 0.0)).r;
    c.b = texture(_MainTex, v_UV + vec2(offset, 0.0)).b;
    fragColor = c;
}
)";

// Darkens alternate bands of rows. With width 2, rows 0 and 1 stay as they are and rows 2 and 3
// are dimmed; an intensity of 0.3 leaves them 70% of their brightness. Widths below 1 count as 1,
// which also avoids dividing by zero.
const char* kScanlines = R"(
uniform float _Intensity;
uniform float _ValueX;  // line width in pixels
void main() {
    vec4 c = texture(_MainTex, v_UV);
    float line = mod(floor(gl_FragCoord.y / max(_ValueX, 1.0)), 2.0);
    fragColor = vec4(c.rgb * (1.0 - clamp(_Intensity, 0.0, 1.0) * line), c.a);
}
)";

// The noise pattern jumps sideways in steps, once for each 0.125 that _Time.y advances, rather
// than sliding. A noise value of 0.5 means no shift, so _ValueX 10 moves a sample by at most 5
// pixels either way. The UV is scaled by 4, so _Texture has to repeat to cover the screen.
const char* kDistortion = R"(
uniform float _ValueX;
uniform sampler2D _Texture;
void main() {
    vec4 n = texture(_Texture, v_UV * 4.0 + vec2(floor(_Time.y * 8.0) * 0.13, 0.0));
    vec2 uv = v_UV + (n.rg - 0.5) * _ValueX * _MainTex_TexelSize.xy;
    fragColor = texture(_MainTex, uv);
}
)";

// fract wraps the rolled image round: 0.9 shifted by 0.3 reads row 0.2, and negative shifts wrap
// as well.
const char* kShift = R"(
uniform float _ValueY;
void main() { fragColor = texture(_MainTex, vec2(v_UV.x, fract(v_UV.y + _ValueY))); }
)";

// The same vertical wrap as kShift, but driven by _ValueX; a caller setting _ValueY has no effect
// here.
const char* kUnsync = R"(
uniform float _ValueX;
void main() { fragColor = texture(_MainTex, vec2(v_UV.x, fract(v_UV.y + _ValueX))); }
)";

// Rolls the picture vertically, sways it sideways, splits red and blue, then mixes in noise. The
// sway is divided by its own frequency: at _OffsetDistortion 10 it reaches 0.05 of the width, and
// at 0 it vanishes. The noise is sampled from v_UV, so it does not follow the roll or the sway.
// Full intensity mixes in only half of the noisy colour, which keeps the picture readable.
const char* kVhs = R"(
uniform sampler2D _SecondaryTex;
uniform float _OffsetNoiseX;
uniform float _OffsetNoiseY;
uniform float _OffsetPosY;
uniform float _OffsetColor;
uniform float _OffsetDistortion;
uniform float _Intensity;
void main() {
    vec2 uv = vec2(v_UV.x, fract(v_UV.y + _OffsetPosY));
    uv.x += sin(uv.y * _OffsetDistortion) / max(_OffsetDistortion, 1.0) * 0.5;
    vec4 c = texture(_MainTex, uv);
    c.r = texture(_MainTex, uv + vec2(_OffsetColor, 0.0)).r;
    c.b = texture(_MainTex, uv - vec2(_OffsetColor, 0.0)).b;
    vec4 noise = texture(_SecondaryTex, v_UV + vec2(_OffsetNoiseX, _OffsetNoiseY));
    fragColor = vec4(mix(c.rgb, c.rgb * noise.rgb + noise.rgb * 0.1, clamp(_Intensity, 0.0, 1.0) * 0.5), c.a);
}
)";

// The displacement is sampled before the flips, so its pattern stays fixed to the screen. With
// flip_up 0.2, a row at 0.1 reads from 1 - 0.3 = 0.7; the flip_down test then sees that changed
// value. flip_up 0 with flip_down 1 flips nothing. Scaling is about the centre: 1 keeps the size
// and 0.5 zooms in twofold, while the floor of 0.01 keeps the image from collapsing to one sample.
const char* kGlitch = R"(
uniform sampler2D _DispTex;
uniform float _Intensity;
uniform float filterRadius;
uniform float flip_up;
uniform float flip_down;
uniform float displace;
uniform float scale;
void main() {
    vec2 uv = v_UV;
    vec4 d = texture(_DispTex, uv);
    if (uv.y < flip_up) uv.y = 1.0 - (uv.y + flip_up);
    if (uv.y > flip_down) uv.y = 1.0 - (uv.y - flip_down);
    uv += (d.rg - 0.5) * displace * _Intensity;
    uv.x += filterRadius * _MainTex_TexelSize.x;
    uv = (uv - 0.5) * max(scale, 0.01) + 0.5;
    fragColor = texture(_MainTex, uv);
}
)";

// Both textures are remapped from 0..1 to -1..1, so mid-grey leaves the picture unchanged. A grain
// texel of 0.75 becomes 0.5, and with a grain intensity of 0.2 adds 0.1. In the offset-scale
// vectors xy is the offset and zw the tiling. Defining MONOCHROME at compile time copies the
// grain's red to all channels; scratches keep their colour.
const char* kNoise = R"(
uniform sampler2D _GrainTex;
uniform sampler2D _ScratchTex;
uniform vec4 _GrainOffsetScale;
uniform vec4 _ScratchOffsetScale;
uniform vec4 _Intensity;  // grain, scratch
void main() {
    vec4 c = texture(_MainTex, v_UV);
    vec3 grain = texture(_GrainTex, v_UV * _GrainOffsetScale.zw + _GrainOffsetScale.xy).rgb * 2.0 - 1.0;
    vec3 scratch = texture(_ScratchTex, v_UV * _ScratchOffsetScale.zw + _ScratchOffsetScale.xy).rgb * 2.0 - 1.0;
#ifdef MONOCHROME
    grain = vec3(grain.r);
#endif
    vec3 outc = c.rgb + grain * _Intensity.x + scratch * _Intensity.y;
    fragColor = vec4(outc, c.a);
}
)";

// A single pass with 25 taps, each adding just what exceeds the threshold: at 0.8, a white texel
// adds 0.2 and a darker one adds 0 rather than subtracting. _BlurSize 1 puts the taps 2 texels
// apart, reaching 4 texels out. The minimum of 0.5 keeps them at least one texel apart.
const char* kBloom = R"(
uniform float _Threshold;
uniform float _Intensity;
uniform float _BlurSize;
void main() {
    vec4 c = texture(_MainTex, v_UV);
    vec3 glow = vec3(0.0);
    vec2 step = _MainTex_TexelSize.xy * max(_BlurSize, 0.5) * 2.0;
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y) {
            vec3 s = texture(_MainTex, v_UV + vec2(float(x), float(y)) * step).rgb;
            glow += max(s - vec3(_Threshold), vec3(0.0));
        }
    fragColor = vec4(c.rgb + glow / 25.0 * _Intensity, c.a);
}
)";

// A 3 by 3 average of colour and alpha. _BlurSize spreads the same nine taps farther apart instead
// of adding more; at 0 they coincide and the image is unchanged.
const char* kBlur = R"(
uniform float _BlurSize;
void main() {
    vec4 sum = vec4(0.0);
    vec2 step = _MainTex_TexelSize.xy * max(_BlurSize, 0.0);
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) sum += texture(_MainTex, v_UV + vec2(float(x), float(y)) * step);
    fragColor = sum / 9.0;
}
)";

// The offset is added after the grey conversion, so it shifts brightness evenly; the clamp keeps
// the result displayable.
const char* kGrayscale = R"(
uniform float _RampOffset;
void main() {
    vec4 c = texture(_MainTex, v_UV);
    fragColor = vec4(vec3(clamp(Luma(c.rgb) + _RampOffset, 0.0, 1.0)), c.a);
}
)";

// The added constant lifts black to a dark brown (0.06, 0.03, 0), while white becomes (1.13, 0.77,
// 0.43), its red beyond 1.
const char* kSepia = R"(
void main() {
    vec4 c = texture(_MainTex, v_UV);
    float y = Luma(c.rgb);
    fragColor = vec4(y * vec3(1.07, 0.74, 0.43) + vec3(0.06, 0.03, 0.0), c.a);
}
)";

// A Sobel filter on brightness: right column minus left and top row minus bottom, with the middle
// taps weighted double. A vertical edge with a brightness step of 0.1 gives 0.4, so the pixel
// keeps 60% of its colour; steps of 0.25 or more come out black. _EdgesOnly fades the picture to
// the background colour, leaving just the lines.
const char* kEdges = R"(
uniform float _EdgesOnly;
uniform vec4 _EdgesOnlyBgColor;
uniform float _SampleDistance;
void main() {
    vec2 t = _MainTex_TexelSize.xy * max(_SampleDistance, 1.0);
    float tl = Luma(texture(_MainTex, v_UV + vec2(-t.x, t.y)).rgb), tr = Luma(texture(_MainTex, v_UV + t).rgb);
    float bl = Luma(texture(_MainTex, v_UV - t).rgb), br = Luma(texture(_MainTex, v_UV + vec2(t.x, -t.y)).rgb);
    float l = Luma(texture(_MainTex, v_UV - vec2(t.x, 0.0)).rgb), r = Luma(texture(_MainTex, v_UV + vec2(t.x, 0.0)).rgb);
    float u = Luma(texture(_MainTex, v_UV + vec2(0.0, t.y)).rgb), d = Luma(texture(_MainTex, v_UV - vec2(0.0, t.y)).rgb);
    float gx = tr + 2.0 * r + br - tl - 2.0 * l - bl;
    float gy = tl + 2.0 * u + tr - bl - 2.0 * d - br;
    float edge = clamp(length(vec2(gx, gy)), 0.0, 1.0);
    vec4 c = texture(_MainTex, v_UV);
    vec3 base = mix(c.rgb, _EdgesOnlyBgColor.rgb, clamp(_EdgesOnly, 0.0, 1.0));
    fragColor = vec4(base * (1.0 - edge), c.a);
}
)";

// Without a depth texture the focus is the centre of the screen: blur grows towards the edges.
const char* kDepthOfField = R"(
uniform float _FocalSize;
uniform float _Aperture;
void main() {
    float r = max(length(v_UV - 0.5) - _FocalSize, 0.0) * _Aperture * 8.0;
    vec2 step = _MainTex_TexelSize.xy * r;
    vec4 sum = vec4(0.0);
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y) sum += texture(_MainTex, v_UV + vec2(float(x), float(y)) * step);
    fragColor = sum / 25.0;
}
)";

// Darkens pixels that are darker than their surroundings: a cheap stand-in for occlusion.
const char* kOcclusion = R"(
uniform float _Intensity;
uniform float _Radius;
void main() {
    vec4 c = texture(_MainTex, v_UV);
    vec2 t = _MainTex_TexelSize.xy * max(_Radius * 20.0, 1.0);
    float around = (Luma(texture(_MainTex, v_UV + vec2(t.x, 0.0)).rgb) + Luma(texture(_MainTex, v_UV - vec2(t.x, 0.0)).rgb) +
                    Luma(texture(_MainTex, v_UV + vec2(0.0, t.y)).rgb) + Luma(texture(_MainTex, v_UV - vec2(0.0, t.y)).rgb)) * 0.25;
    float occ = clamp((around - Luma(c.rgb)) * _Intensity, 0.0, 0.5);
    fragColor = vec4(c.rgb * (1.0 - occ), c.a);
}
)";

const char* kGrain = R"(
uniform float _Intensity;
uniform float _Monochrome;
void main() {
    vec4 c = texture(_MainTex, v_UV);
    vec2 p = gl_FragCoord.xy + fract(_Time.y * 7.0) * 100.0;
    vec3 n = vec3(Hash(p), Hash(p + 17.0), Hash(p + 31.0)) - 0.5;
    if (_Monochrome > 0.5) n = vec3(n.r);
    fragColor = vec4(c.rgb + n * _Intensity, c.a);
}
)";

ShaderSource SurfaceShader(const char* fragment, bool lit, BlendMode blend, int queue, bool cull = true) {
    ShaderSource s;
    s.vertex = kSurfaceVertex;
    s.fragment = Surface(fragment);
    s.lit = lit;
    s.blend = blend;
    // Blended surfaces still test depth but do not write it; otherwise a near one drawn first
    // would hide others behind it.
    s.zWrite = blend == BlendMode::Opaque;
    s.cullBack = cull;
    s.renderQueue = queue;
    // A starting list: callers whose shader uses other names extend or replace it on the returned
    // value.
    s.properties = {"_Color", "_MainTex"};
    return s;
}

// The triangle has to cover the target whatever the depth buffer holds, so depth test, depth write
// and culling are all off. Callers list only their own properties, because _MainTex, the source
// image, is appended here.
ShaderSource EffectShader(const char* fragment, std::vector<std::string> properties) {
    ShaderSource s;
    s.vertex = kEffectVertex;
    s.fragment = Effect(fragment);
    s.fullScreen = true;
    s.zWrite = false;
    s.zTest = false;
    s.cullBack = false;
    s.properties = std::move(properties);
    s.properties.push_back("_MainTex");
    return s;
}

ShaderSource CasterShader() {
    ShaderSource s;
    s.vertex = kCasterVertex;
    s.fragment = kCasterFragment;
    // Both sides cast, so an open mesh such as a plane throws a shadow whichever way it faces the
    // light.
    s.cullBack = false;
    return s;
}

// Drawn behind the scene: no depth test or write; queue 1000 is the background.
ShaderSource SkyShader(const char* fragment, std::vector<std::string> properties) {
    ShaderSource s;
    s.vertex = kSkyVertex;
    s.fragment = std::string(kSkyCommon) + fragment;
    s.sky = true;
    s.zWrite = false;
    s.zTest = false;
    s.cullBack = false;
    s.renderQueue = 1000;
    s.properties = std::move(properties);
    // The sky GLSL reads _Exposure by this name, but takes its tint from u_SkyTint, which the code
    // that draws the sky must fill.
    s.properties.insert(s.properties.end(), {"_SkyTint", "_Tint", "_Exposure"});
    return s;
}

}  // namespace

// Builds a fresh list on each call. The queues put sky at 1000, terrain at 1990, other opaque
// surfaces at 2000 and blended ones at 3000, so blended surfaces can be tested against depth the
// opaque ones have already written.
std::vector<std::pair<std::string, ShaderSource>> BuiltinShaderSources() {
    std::vector<std::pair<std::string, ShaderSource>> s;
    auto lit = SurfaceShader(kLit, true, BlendMode::Opaque, 2000);
    lit.properties.insert(lit.properties.end(),
                          {"_EmissionColor", "_SpecColor", "_Glossiness", "_EmissionMap"});
    s.emplace_back("Standard", lit);
    // The value is copied into both entries, so they share code and state and differ only in name.
    s.emplace_back("Diffuse", lit);
    s.emplace_back("Hidden/Terrain", SurfaceShader(kTerrain, true, BlendMode::Opaque, 1990));
    // The same lit body as Standard; here the albedo's alpha controls the blend.
    s.emplace_back("Transparent/Diffuse", SurfaceShader(kLit, true, BlendMode::AlphaBlend, 3000));
    s.emplace_back("Unlit/Color", SurfaceShader(kUnlitColor, false, BlendMode::Opaque, 2000));
    s.emplace_back("Unlit/Texture", SurfaceShader(kUnlitTexture, false, BlendMode::Opaque, 2000));
    s.emplace_back("Unlit/Transparent", SurfaceShader(kUnlitTexture, false, BlendMode::AlphaBlend, 3000));
    auto particles = [&](BlendMode blend) {
        // Culling is off so that particles show from both sides.
        ShaderSource p = SurfaceShader(kParticle, false, blend, 3000, false);
        // Replaces the default list, since kParticle reads _TintColor and not _Color.
        p.properties = {"_TintColor", "_MainTex"};
        return p;
    };
    s.emplace_back("Particles/Additive", particles(BlendMode::Additive));
    s.emplace_back("Particles/Alpha Blended", particles(BlendMode::AlphaBlend));
    s.emplace_back("Sprites/Default",
                   SurfaceShader(kVertexColored, false, BlendMode::AlphaBlend, 3000, false));
    s.emplace_back("Hidden/TextMesh",
                   SurfaceShader(kVertexColored, false, BlendMode::AlphaBlend, 3000, false));
    s.emplace_back("Hidden/ShadowCaster", CasterShader());
    // The sun disc is full within _SunSize radians and fades out at 1.3 times that angle. The
    // larger angle has the smaller cosine, which gives smoothstep its edges in rising order; the
    // size must be above zero to keep them apart.
    s.emplace_back("Skybox/Procedural", SkyShader(kProceduralSky, {"_GroundColor", "_SunSize"}));
    s.emplace_back("Skybox/Gradient",
                   SkyShader(kGradientSky, {"_TopColor", "_HorizonColor", "_BottomColor"}));
    s.emplace_back("Hidden/BlitCopy", EffectShader(kCopy, {}));
    s.emplace_back("Hidden/Tint", EffectShader(kTint, {"_ValueX", "_ValueY", "_ValueZ"}));
    s.emplace_back("Hidden/BWDiffuse", EffectShader(kBW, {"_bwBlend"}));
    s.emplace_back("Hidden/BleedingColors", EffectShader(kBleeding, {"_Intensity", "_ValueX"}));
    s.emplace_back("Hidden/Scanlines", EffectShader(kScanlines, {"_Intensity", "_ValueX"}));
    s.emplace_back("Hidden/Distortion", EffectShader(kDistortion, {"_ValueX", "_Texture"}));
    s.emplace_back("Hidden/Shift", EffectShader(kShift, {"_ValueY"}));
    s.emplace_back("Hidden/VUnsync", EffectShader(kUnsync, {"_ValueX"}));
    s.emplace_back("Custom/VHSeffect",
                   EffectShader(kVhs, {"_SecondaryTex", "_OffsetNoiseX", "_OffsetNoiseY", "_OffsetPosY",
                                       "_OffsetColor", "_OffsetDistortion", "_Intensity"}));
    s.emplace_back("Hidden/GlitchShader",
                   EffectShader(kGlitch, {"_DispTex", "_Intensity", "filterRadius", "flip_up", "flip_down",
                                          "displace", "scale"}));
    std::vector<std::string> noise = {"_GrainTex", "_ScratchTex", "_GrainOffsetScale", "_ScratchOffsetScale",
                                      "_Intensity"};
    // Both noise names receive the same source, so a change to kNoise affects the two alike.
    s.emplace_back("Hidden/NoiseShaderRGB", EffectShader(kNoise, noise));
    s.emplace_back("Hidden/NoiseShaderYUV", EffectShader(kNoise, noise));
    s.emplace_back("Hidden/MobileBloom", EffectShader(kBloom, {"_Threshold", "_Intensity", "_BlurSize"}));
    s.emplace_back("Hidden/BloomOptimized", EffectShader(kBloom, {"_Threshold", "_Intensity", "_BlurSize"}));
    s.emplace_back("Hidden/Blur", EffectShader(kBlur, {"_BlurSize"}));
    s.emplace_back("Hidden/Grayscale", EffectShader(kGrayscale, {"_RampOffset"}));
    s.emplace_back("Hidden/SepiaTone", EffectShader(kSepia, {}));
    s.emplace_back("Hidden/EdgeDetection",
                   EffectShader(kEdges, {"_EdgesOnly", "_EdgesOnlyBgColor", "_SampleDistance"}));
    // _FocalSize is a radius in UV units, inside which all taps coincide and the image stays
    // sharp. With size 0.2 and aperture 0.5, the middle of the right edge gets a tap spacing of
    // (0.5 - 0.2) * 0.5 * 8 = 1.2 texels.
    s.emplace_back("Hidden/DepthOfField", EffectShader(kDepthOfField, {"_FocalSize", "_Aperture"}));
    // A pixel of brightness 0.4 among neighbours averaging 0.6 is darkened by 20% at intensity 1.
    // The cap of 0.5 means a pixel keeps at least half of its colour, and pixels brighter than
    // their neighbours are untouched.
    s.emplace_back("Hidden/ScreenSpaceAmbientOcclusion", EffectShader(kOcclusion, {"_Intensity", "_Radius"}));
    s.emplace_back("Hidden/NoiseAndGrain", EffectShader(kGrain, {"_Intensity", "_Monochrome"}));
    return s;
}
