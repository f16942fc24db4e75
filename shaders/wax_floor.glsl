// Waxed paper: a faint warm gloss over the room with soft, slowly moving highlights where the
// light catches the wax, and a fine mottle of wax laid on by hand. Translucent, so the paint
// keeps its hue under it. UV covers the room.
uniform float time_s;

const vec3 WAX = vec3(0.98, 0.95, 0.84);
const vec3 SHINE = vec3(1.0, 1.0, 0.97);

// @fragment
vec4 fragment() {
    vec2 p = UV * vec2(16.0, 9.0);
    float mottle = vnoise(p * 3.0) * 0.6 + vnoise(p * 7.3 + 5.0) * 0.4;
    float sweep = vnoise(p * 0.45 + vec2(time_s * 0.05, -time_s * 0.03));
    float shine = smoothstep(0.55, 0.85, sweep);
    float a = 0.06 + 0.05 * mottle + 0.16 * shine;
    vec3 col = mix(WAX, SHINE, shine);
    return vec4(col * COLOR.rgb, clamp(a, 0.0, 0.32) * COLOR.a);
}
