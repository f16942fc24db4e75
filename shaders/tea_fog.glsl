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

float hash1(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * vec3(0.1031, 0.1030, 0.0973));
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

float vnoise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    float a = hash1(i);
    float b = hash1(i + vec2(1.0, 0.0));
    float c = hash1(i + vec2(0.0, 1.0));
    float d = hash1(i + vec2(1.0, 1.0));
    return mix(mix(a, b, u.x), mix(c, d, u.x), u.y);
}

float fbm(vec2 p) {
    float s = 0.0;
    float amp = 0.5;
    for (int i = 0; i < 4; i++) {
        s += amp * vnoise(p);
        p = p * 2.07 + vec2(3.1, 7.7);
        amp *= 0.5;
    }
    return s;
}

mat2 turn(float a) {
    float c = cos(a);
    float s = sin(a);
    return mat2(c, -s, s, c);
}

// @fragment
vec4 fragment() {
    vec2 p = UV * 2.0 - 1.0;              // -1..1 over the square, the disc's rim at length 1
    float d = length(p);
    if (d > 1.0) return vec4(0.0);
    float scale = max(radius, 8.0) / 40.0; // the wisps keep about the same size in px
    // Curl: the inner steam turns faster than the rim, so the wisps wind into spirals.
    float twist = spin * 1.6 + (1.0 - d) * 2.2;
    vec2 q = turn(twist) * p * scale;
    vec2 drift = vec2(time_s * 0.11, -time_s * 0.17);
    float n1 = fbm(q * 1.3 + drift);
    float n2 = fbm(turn(-spin * 0.9) * p * scale * 2.3 - drift * 1.6 + vec2(n1 * 1.7, 0.0));
    // Broken soft rim: the edge of the cloud wanders between about 0.55 and 1.0 of the radius.
    float ang = atan(p.y, p.x);
    float rim = 0.62 + 0.38 * fbm(vec2(ang * 1.6 + spin * 0.7, time_s * 0.09) * 1.4 + n1);
    float body = 1.0 - smoothstep(rim - 0.32, rim, d);
    float wisps = smoothstep(0.32, 0.78, n2) * (1.0 - smoothstep(0.55, 1.0, d));
    float density = clamp(body * (0.38 + 0.62 * n1) + wisps * 0.45, 0.0, 1.0);
    float hot = clamp(heat / 20.0, 0.0, 1.0);
    vec3 col = mix(STEAM_DEEP, STEAM_PALE, smoothstep(0.25, 0.85, n2 + 0.2 * (1.0 - d)));
    col = mix(col, WARM, hot * 0.45 * (0.6 + 0.4 * n1));
    col += EMBER * hot * 0.35 * pow(max(0.0, 1.0 - d * 1.6), 2.0) * (0.6 + 0.4 * sin(time_s * 3.0 + n2 * 6.0));
    float a = density * 0.62 * clamp(fade, 0.0, 1.0) * (0.75 + 0.25 * n2);
    return vec4(col * COLOR.rgb, a * COLOR.a);
}
