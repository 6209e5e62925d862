// Built once for each kind of surface: one of UNLIT, LIT, GRASS, FLAT and OUTLINE is defined, and
// optionally TEXTURED and SKINNED.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float gloss;
layout(location = 5) in float secondBoneWeight;
layout(location = 6) in vec2 bonePair;

uniform mat4 worldToClip;
uniform mat4 modelToWorld;
uniform mat4 bones[MAX_BONES];
uniform vec4 tint;
uniform vec2 tiling;
uniform vec3 eye;
uniform vec2 outlineWidth; // in clip space
uniform vec3 firstStripes;
uniform vec3 secondStripes;

#if defined(FLAT) || defined(OUTLINE)
flat out vec4 paint;
#else
out vec4 paint;
#endif
#ifdef TEXTURED
out vec2 texel;
#endif
#ifdef LIT
out vec4 normalAndGloss;
out vec3 towardsEye;
#endif
#ifdef GRASS
out vec2 stripePhase;
#endif

// Fading figures are drawn twice, and the second pass must meet the depths of the first.
invariant gl_Position;

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 localNormal = normal;
#ifdef SKINNED
    mat4x3 skin = mat4x3(bones[int(bonePair.x)]) * (1.0 - secondBoneWeight) +
                  mat4x3(bones[int(bonePair.y)]) * secondBoneWeight;
    local.xyz = skin * local;
    localNormal = mat3(skin) * normal;
#endif
    vec4 world = modelToWorld * local;
    vec3 worldNormal = normalize(mat3(modelToWorld) * localNormal);
    gl_Position = worldToClip * world;

#if defined(FLAT) || defined(OUTLINE)
    paint = tint;
#else
    paint = color * tint;
#endif
#ifdef UNLIT
    paint.rgb *= paint.a;
#endif
#ifdef TEXTURED
    texel = uv * tiling;
#endif
#ifdef LIT
    normalAndGloss = vec4(worldNormal, gloss);
    towardsEye = normalize(eye - world.xyz);
#endif
#ifdef GRASS
    stripePhase = vec2(dot(world.xz, firstStripes.xy), dot(world.xz, secondStripes.xy));
#endif
#ifdef OUTLINE
    // The rim of a back face is pushed outward on the screen, so the line is as wide at any distance.
    vec4 nudged = worldToClip * vec4(world.xyz + worldNormal * gl_Position.w * 0.01, 1.0);
    vec2 outward = (nudged.xy / nudged.w - gl_Position.xy / gl_Position.w) / outlineWidth;
    gl_Position.xy += outward / max(length(outward), 1e-4) * outlineWidth * gl_Position.w;
#endif
}
