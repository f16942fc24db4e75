// The candle's glow: a warm halo around the wick that flickers and fades to nothing at the edge
// of its square. intensity (about 0.16 to 1) brightens and widens it; time_s drives the flicker.
uniform float intensity;
uniform float time_s;

const vec3 CORE = vec3(1.0, 0.86, 0.52);
const vec3 RIM = vec3(0.98, 0.52, 0.16);

// @fragment
vec4 fragment() {
    vec2 p = UV * 2.0 - 1.0;                 // -1..1 over the square, y down
    float t = time_s;
    // Two slow, unrelated wobbles, so the flicker never looks like a pulse.
    float flicker = 0.86 + 0.08 * sin(t * 13.0) + 0.06 * sin(t * 7.3 + 1.7);
    // A flame leans upward: squeeze the halo below the wick, stretch it above.
    vec2 q = vec2(p.x * (1.0 + 0.12 * sin(t * 5.1)), p.y < 0.0 ? p.y * 0.72 : p.y * 1.25);
    float d = length(q);
    float reach = clamp(0.45 + 0.5 * intensity, 0.0, 1.0) * flicker;
    float glow = 1.0 - smoothstep(0.0, reach, d);
    glow *= glow;
    float core = 1.0 - smoothstep(0.0, 0.18 * reach, d);
    // Never anything at the square's edge, whatever the intensity.
    float edge = 1.0 - smoothstep(0.82, 1.0, length(p));
    float a = clamp((0.55 * glow + 0.45 * core) * intensity * edge, 0.0, 1.0);
    vec3 rgb = mix(RIM, CORE, clamp(core + 0.3 * glow, 0.0, 1.0));
    return vec4(rgb, a) * COLOR;
}
