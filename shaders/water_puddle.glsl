// A water puddle: clear shallow water over the paper, seen from above. The rim wanders a little
// (fixed by `seed`), a darker wet edge hugs it and a few soft glints drift across the surface
// with `time_s`. As `evap` rises toward 1 the water thins and only a damp ring is left.
// UV covers the box round the flattened ellipse.
uniform float seed;
uniform float evap;
uniform float time_s;

const vec3 WATER_DEEP = vec3(0.46, 0.64, 0.80);
const vec3 WATER_PALE = vec3(0.78, 0.88, 0.95);
const vec3 DAMP = vec3(0.50, 0.47, 0.44);
const vec3 GLINT = vec3(1.00, 1.00, 1.00);

// @fragment
vec4 fragment() {
    vec2 p = UV * 2.0 - 1.0;
    float d = length(p);
    if (d >= 1.0) return vec4(0.0);
    vec2 around = p / max(d, 1e-4);
    // The rim wanders between about 0.86 and 1.0 of the box, the same every frame.
    float rim = 0.86 + 0.12 * vnoise(around * 2.3 + vec2(seed, seed * 0.7));
    float e = 0.025;
    float inside = 1.0 - smoothstep(rim - e * 2.0, rim, d);
    float dry = clamp(evap, 0.0, 1.0);
    float wet = 1.0 - dry;
    // Shallow at the rim, a touch deeper toward the middle.
    float depth = smoothstep(rim, 0.1, d);
    vec3 col = mix(WATER_PALE, WATER_DEEP, depth * 0.7);
    // Slow ripples and glints.
    float ripple = vnoise(p * 5.0 + vec2(time_s * 0.35 + seed, -time_s * 0.22));
    col = mix(col, WATER_PALE, 0.25 * ripple);
    float glint = smoothstep(0.78, 0.95, vnoise(p * 9.0 + vec2(-time_s * 0.6, time_s * 0.4 + seed)));
    glint *= smoothstep(0.2, 0.6, p.y * -0.5 + 0.5);
    col = mix(col, GLINT, glint * 0.55 * wet);
    float body = inside * (0.30 + 0.18 * depth) * wet;
    // The wet edge: darker water at the rim, and the damp ring a drying puddle leaves.
    float edge = smoothstep(rim - 0.16, rim - 0.03, d) * inside;
    vec3 rimcol = mix(WATER_DEEP * 0.85, DAMP, dry);
    float a = max(body, edge * (0.32 * wet + 0.26 * dry));
    col = mix(col, rimcol, clamp(edge * 0.8 + dry * 0.5, 0.0, 1.0));
    return vec4(col * COLOR.rgb, a * COLOR.a);
}
