// Rain over a whole room: fine slanting streaks falling across the paper, thin and translucent
// so the paint keeps its hue under them, with a faint cool wash. `extent` is the room's size in
// px (so the streaks keep their size in any room) and `time_s` moves them.
uniform vec2 extent;
uniform float time_s;

const vec3 RAIN = vec3(0.62, 0.72, 0.88);
const float SLANT = 0.22;      // px across per px down
const float LANE = 9.0;        // px between streak lanes
const float FALL = 620.0;      // px/s

// One layer of streaks: lanes across the slant, each with a dash of random length and phase.
float streaks(vec2 px, float lane, float speed, float len, float seed) {
    vec2 q = vec2(px.x - px.y * SLANT, px.y);
    float col = floor(q.x / lane);
    float fx = fract(q.x / lane);
    float r = hash1(vec2(col, seed));
    float period = 95.0 + 85.0 * r;
    float y = q.y + time_s * speed * (0.85 + 0.3 * r) + r * 997.0;
    float fy = fract(y / period);
    float dash = smoothstep(0.0, 0.04, fy) * (1.0 - smoothstep(len / period, len / period + 0.04, fy));
    float thin = 1.0 - smoothstep(0.0, 0.12, abs(fx - 0.5));
    return dash * thin * step(0.35, hash1(vec2(col, seed + 7.0)));
}

// @fragment
vec4 fragment() {
    vec2 px = UV * max(extent, vec2(1.0));
    float s = streaks(px, LANE, FALL, 26.0, 1.0) * 0.7 + streaks(px + vec2(4.0, 0.0), LANE * 1.7, FALL * 0.75, 18.0, 3.0) * 0.45;
    float a = clamp(0.05 + s * 0.5, 0.0, 0.5);
    vec3 col = mix(RAIN, vec3(0.92, 0.95, 1.0), s);
    return vec4(col * COLOR.rgb, a * COLOR.a);
}
