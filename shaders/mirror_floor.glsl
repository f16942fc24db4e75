// A mirror floor: a silvery sheen over the room, brighter in slow diagonal bands that drift
// with `time_s`, and a faint seam down the vertical mirror axis. Translucent, so the paint keeps
// its hue under it. UV covers the room.
uniform float time_s;

const vec3 SILVER = vec3(0.82, 0.86, 0.93);
const vec3 SEAM = vec3(0.98, 0.99, 1.0);

// @fragment
vec4 fragment() {
    vec2 uv = UV;
    float band = 0.5 + 0.5 * sin((uv.x * 1.6 + uv.y * 0.9) * 6.2831 * 1.3 - time_s * 0.35);
    band = pow(band, 6.0);
    float glint = pow(0.5 + 0.5 * sin((uv.x * 2.4 - uv.y * 1.1) * 6.2831 * 2.0 + time_s * 0.6), 24.0);
    float edge = smoothstep(0.0, 0.06, uv.x) * smoothstep(0.0, 0.06, 1.0 - uv.x);
    float seam_d = abs(uv.x - 0.5);
    float seam = (1.0 - smoothstep(0.0, 0.0018, seam_d)) * 0.5 + (1.0 - smoothstep(0.0, 0.012, seam_d)) * 0.12;
    float a = 0.08 + 0.12 * band * edge + 0.08 * glint + seam * (0.55 + 0.15 * sin(time_s * 1.3));
    vec3 col = mix(SILVER, SEAM, clamp(band * 0.6 + seam, 0.0, 1.0));
    return vec4(col * COLOR.rgb, clamp(a, 0.0, 0.45) * COLOR.a);
}
