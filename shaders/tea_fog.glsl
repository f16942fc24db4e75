// A tea fog: violet steam over a disc. The rim is broken by slow noise so the cloud never reads as
// a flat disc; wisps curl round the centre with `spin` and drift with `time_s`; a hot fog
// (`heat` up to 20) warms toward rose with a faint ember glow in its heart; `fade` thins it out.
// UV covers the square round the disc; `radius` is the disc's radius in px.
uniform float radius;
uniform float fade;
uniform float spin;
uniform float heat;
uniform float time_s;

const vec3 STEAM_DEEP = vec3(0.42, 0.24, 0.62);
const vec3 STEAM_PALE = vec3(0.80, 0.66, 0.95);
const vec3 WARM = vec3(0.93, 0.45, 0.52);
const vec3 EMBER = vec3(1.00, 0.62, 0.38);

mat2 turn(float a) {
    float c = cos(a);
    float s = sin(a);
    return mat2(c, -s, s, c);
}

// @fragment
vec4 fragment() {
    vec2 p = UV * 2.0 - 1.0;              // -1..1 over the square, the disc's rim at length 1
    float d = length(p);
    if (d >= 1.0) return vec4(0.0);
    float scale = max(radius, 8.0) / 46.0; // the billows keep about the same size in px
    // Curl: the inner steam turns faster than the rim, so the billows wind into spirals.
    float twist = spin * 1.6 + (1.0 - d) * 2.4;
    vec2 q = turn(twist) * p * scale;
    vec2 drift = vec2(time_s * 0.11, -time_s * 0.19);
    float n1 = fbm(q * 1.1 + drift);
    float n2 = fbm(turn(-spin * 0.9) * p * scale * 2.1 - drift * 1.6 + vec2(n1 * 1.7, n1 * 0.6));
    // Broken soft rim: the cloud's edge wanders between about 0.7 and 1.0 of the radius, read
    // round the circle without a seam, and the billows eat into it.
    vec2 around = p / max(d, 1e-4);
    float rim = 0.74 + 0.3 * fbm(around * 1.7 + vec2(spin * 0.45, time_s * 0.07) + n1 * 0.8);
    float body = 1.0 - smoothstep(rim - 0.3, rim, d);
    float billow = smoothstep(0.36, 0.74, n1 * 0.55 + n2 * 0.6);
    float density = body * (0.45 + 0.55 * billow);
    // Light from above: the tops of the billows are pale, their undersides deep violet.
    float lit = smoothstep(0.35, 0.85, n2 + 0.25 * (0.5 - p.y * 0.5));
    vec3 col = mix(STEAM_DEEP, STEAM_PALE, lit);
    float hot = clamp(heat / 20.0, 0.0, 1.0);
    col = mix(col, WARM, hot * 0.45 * (0.6 + 0.4 * n1));
    col += EMBER * hot * 0.3 * pow(max(0.0, 1.0 - d * 1.7), 2.0) * (0.6 + 0.4 * sin(time_s * 3.0 + n2 * 6.0));
    float a = density * 0.86 * clamp(fade, 0.0, 1.0);
    return vec4(col * COLOR.rgb, a * COLOR.a);
}
