// See surface.vert for the builds. Textures and results have their alpha premultiplied.

precision highp float;

uniform sampler2D picture;
uniform vec3 towardsSun;
uniform vec3 sunLight;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform vec3 rimLight;
uniform vec3 firstStripes;
uniform vec3 secondStripes;

#if defined(FLAT) || defined(OUTLINE)
flat in vec4 paint;
#else
in vec4 paint;
#endif
#ifdef TEXTURED
in vec2 texel;
#endif

out vec4 result;

#ifdef LIT
in vec4 normalAndGloss;
in vec3 towardsEye;

// Light adds up in linear space; squaring and the square root stand in for the screen's gamma.
vec3 lit(vec3 color) {
    vec3 n = normalize(gl_FrontFacing ? normalAndGloss.xyz : -normalAndGloss.xyz);
    vec3 albedo = color * color;
    float facing = dot(n, towardsSun);
    float sunShare = 0.6 * smoothstep(-0.05, 0.3, facing) + 0.4 * max(facing, 0.0);
    // Against the sun a fill light from the camera keeps faces and kits readable.
    float fill = 0.65 * clamp(0.5 - 1.5 * dot(towardsEye, towardsSun), 0.0, 1.0);
    sunShare = max(sunShare, fill * dot(n, towardsEye));
    vec3 light = mix(groundLight, skyLight, n.y * 0.5 + 0.5) + sunLight * sunShare;
    float edge = smoothstep(0.55, 0.85, 1.0 - dot(n, towardsEye)) * (0.6 + 0.4 * n.y);
    float highlight = normalAndGloss.w * smoothstep(0.965, 0.985, dot(n, normalize(towardsSun + towardsEye)));
    return sqrt(albedo * light + rimLight * (albedo + 0.12) * edge + highlight);
}
#endif

#ifdef GRASS
in vec2 stripePhase;

// Two square waves, their edges softened by the pixel's footprint and gone where they would shimmer.
float mown() {
    vec2 footprint = fwidth(stripePhase) * 4.0 + 0.03;
    vec2 triangle = abs(fract(stripePhase) - 0.5) * 4.0 - 1.0;
    vec2 wave = clamp(triangle / footprint, -1.0, 1.0) * clamp(2.0 - footprint, 0.0, 1.0);
    return 1.0 + dot(wave, vec2(firstStripes.z, secondStripes.z));
}
#endif

void main() {
    vec4 color = paint;
#ifdef TEXTURED
    // The bias keeps the ground crisp at a glancing angle; anisotropic filtering is far too slow in software.
    color *= texture(picture, texel, -0.6);
#endif
#ifdef LIT
    color.rgb = lit(color.rgb) * color.a;
#endif
#ifdef GRASS
    color.rgb *= mown();
#endif
    result = color;
}
