// The dissolve of a vanished entity's picture, drawn on a copy of it.
//   mode 0, erase: the picture flushes warm, cracks into paper flakes, and the flakes lift off one
//     by one, turning over and paling to the paper's warm back, leaving torn light rims behind.
//   mode 1, burn: an ember line starts at the bottom and eats the picture along a ragged front,
//     with a bright glowing edge, a charred band behind it and a brown scorch ahead of it.
// progress runs 0 (the whole picture) to 1 (nothing left); seed picks the pattern.
uniform float mode;
uniform float seed;
uniform vec4 tint;
uniform float progress;

const float CELLS = 7.0;        // flakes across the picture
const float LIFT_TIME = 0.32;   // share of the dissolve one flake takes to come away
const float START_SPAN = 0.6;   // flakes start coming away within this share of the dissolve
const vec3 PAPER = vec3(0.97, 0.93, 0.84);
const vec3 CHAR = vec3(0.13, 0.07, 0.05);

float fade_hash(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * vec3(0.1031, 0.1030, 0.0973) + seed * 7.31);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

vec2 hash2(vec2 p) { return vec2(fade_hash(p), fade_hash(p + vec2(17.3, 5.9))); }

float fade_noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    float a = fade_hash(i);
    float b = fade_hash(i + vec2(1.0, 0.0));
    float c = fade_hash(i + vec2(0.0, 1.0));
    float d = fade_hash(i + vec2(1.0, 1.0));
    return mix(mix(a, b, u.x), mix(c, d, u.x), u.y);
}

float fade_fbm(vec2 p) {
    float s = 0.0;
    float amp = 0.5;
    for (int i = 0; i < 4; i++) {
        s += amp * fade_noise(p);
        p = p * 2.03 + vec2(1.7, 9.2);
        amp *= 0.5;
    }
    return s;
}

// ---- erase: paper flakes ----

// The flake seeded in grid cell `id` has its centre at cell_point(id) (cell units).
vec2 cell_point(vec2 id) { return id + 0.2 + 0.6 * hash2(id); }

// Nearest and second-nearest flake centres to p.
void nearest_flakes(vec2 p, out vec2 id1, out float d1, out vec2 id2, out float d2) {
    vec2 ip = floor(p);
    id1 = ip;
    id2 = ip;
    d1 = 1e4;
    d2 = 1e4;
    for (int j = -1; j <= 1; j++) {
        for (int i = -1; i <= 1; i++) {
            vec2 id = ip + vec2(float(i), float(j));
            vec2 r = cell_point(id) - p;
            float d = dot(r, r);
            if (d < d1) {
                d2 = d1;
                id2 = id1;
                d1 = d;
                id1 = id;
            } else if (d < d2) {
                d2 = d;
                id2 = id;
            }
        }
    }
    d1 = sqrt(d1);
    d2 = sqrt(d2);
}

// How far flake `id` has come away: below 0 still on, 0..1 lifting, 1 gone. Flakes near the top
// tend to go first, so the picture seems to crumble from its head down.
float flake_life(vec2 id) {
    float r = fade_hash(id * 1.37 + 3.1);
    float top = clamp((id.y + 0.5) / CELLS, 0.0, 1.0);
    float start = START_SPAN * mix(r, top, 0.35);
    return (progress - start) / LIFT_TIME;
}

vec2 rot(vec2 v, float a) {
    float c = cos(a);
    float s = sin(a);
    return vec2(c * v.x - s * v.y, s * v.x + c * v.y);
}

vec4 erase(vec2 uv, vec2 du, vec2 dv) {
    vec2 p = uv * CELLS;
    vec3 warm = mix(PAPER, tint.rgb, 0.3);
    float flush = smoothstep(0.0, 0.6, progress) * 0.5;

    vec2 id1, id2;
    float d1, d2;
    nearest_flakes(p, id1, d1, id2, d2);
    float life1 = flake_life(id1);
    float life2 = flake_life(id2);
    float edge = d2 - d1; // distance to the border between the two flakes, roughly

    vec4 col = vec4(0.0);
    if (life1 <= 0.0) {
        vec4 base = texture(TEXTURE, uv) * COLOR;
        col = vec4(mix(base.rgb, base.rgb * 0.35 + warm * 0.75, flush), base.a);
        // A crack shows just before a flake comes away; where its neighbour is gone, a torn rim
        // of pale paper fibre.
        float ragged = 0.75 + 0.5 * fade_noise(p * 9.0);
        if (life2 > 0.0) {
            float rim = 1.0 - smoothstep(0.05, 0.13, edge / ragged);
            col.rgb = mix(col.rgb, PAPER * 1.02, rim);
        } else if (max(life1, life2) > -0.45) {
            float crack = (1.0 - smoothstep(0.015, 0.05, edge / ragged)) * smoothstep(-0.45, 0.0, max(life1, life2)) *
                          smoothstep(0.0, 0.08, progress);
            col.rgb = mix(col.rgb, col.rgb * vec3(0.55, 0.42, 0.32), crack * 0.8);
        }
    }

    // Lifting flakes drift up and aside, turn and shrink; one that rose from below may cover p.
    vec2 ip = floor(p);
    for (int j = -1; j <= 2; j++) {
        for (int i = -1; i <= 1; i++) {
            vec2 id = ip + vec2(float(i), float(j));
            float life = flake_life(id);
            if (life <= 0.0 || life >= 1.0) continue;
            vec2 h = hash2(id + 11.0);
            vec2 c = cell_point(id);
            // Flakes drift outward to the sides, where the picture has room, and rise a little
            // (less near the top edge, past which they would be cut off).
            float ease = life * life;
            float side = c.x < CELLS * 0.5 ? -1.0 : 1.0;
            float lift = (0.3 + 0.4 * h.y) * clamp((c.y - 0.3) / 1.5, 0.0, 1.0);
            vec2 drift = vec2(side * (0.6 + 1.0 * h.x), -lift) * ease;
            float turn = (h.y - 0.5) * 2.2 * life;
            float size = 1.0 - 0.6 * life;
            vec2 q = c + rot(p - c - drift, -turn) / size;
            vec2 n1, n2;
            float e1, e2;
            nearest_flakes(q, n1, e1, n2, e2);
            if (n1 != id) continue;
            // The screen-space gradients of the unmoved picture: q jumps at flake borders, and
            // letting the sampler see those jumps would pick a blurred mip level there.
            vec4 src = textureGrad(TEXTURE, q / CELLS, du, dv) * COLOR;
            if (src.a <= 0.01) continue;
            // Turning over shows the flake's pale back; a shade across it gives it a curl.
            float back = smoothstep(0.1, 0.7, life);
            float curl = 1.0 + 0.2 * life * dot(normalize(h - 0.5 + 1e-3), q - c);
            vec3 face = mix(mix(src.rgb, warm, 0.45), warm, back) * curl;
            float outline = smoothstep(0.0, 0.06, e2 - e1);
            face *= mix(0.7, 1.0, outline);
            float a = src.a * (1.0 - smoothstep(0.5, 1.0, life));
            // This flake lies over whatever is beneath it.
            float out_a = a + col.a * (1.0 - a);
            col.rgb = (face * a + col.rgb * col.a * (1.0 - a)) / max(out_a, 1e-4);
            col.a = out_a;
        }
    }
    return col;
}

// ---- burn: an ember front ----

vec4 burn(vec2 uv) {
    vec4 base = texture(TEXTURE, uv) * COLOR;
    vec2 origin = vec2(0.2 + 0.6 * fade_hash(vec2(3.7, 1.9)), 1.08);
    float d = length((uv - origin) * vec2(0.85, 0.75));
    float n = fade_fbm(uv * 5.0 + seed * 13.0);
    float f = d * 0.8 + n * 0.45;
    float front = 0.1 + progress * 1.0;
    float e = f - front; // how far ahead of the fire this point is

    float flicker = 0.75 + 0.5 * fade_noise(uv * 24.0 + vec2(TIME * 5.0, -TIME * 9.0));
    vec3 hot = mix(vec3(1.0, 0.95, 0.7), tint.rgb, 0.25);
    vec4 col;
    if (e < 0.0) {
        // Burnt through: the last glow of the edge, and sparks rising from it.
        float glow = 1.0 - smoothstep(0.0, 0.025, -e);
        col = vec4(tint.rgb * 1.1, base.a * glow * 0.8 * flicker);
        vec2 sp = uv * 22.0 + vec2(0.0, progress * 7.0);
        vec2 cell = floor(sp);
        float spark = step(0.88, fade_hash(cell + 41.0)) * (1.0 - smoothstep(0.0, 0.2, -e));
        vec2 at = 0.3 + 0.4 * hash2(cell + 7.0);
        spark *= 1.0 - smoothstep(0.1, 0.22, length(fract(sp) - at));
        if (spark * base.a > col.a) col = vec4(hot, spark * base.a);
    } else if (e < 0.035) {
        col = vec4(mix(hot, tint.rgb, e / 0.035) * flicker, base.a);
    } else if (e < 0.12) {
        float k = smoothstep(0.035, 0.12, e);
        vec3 ember = mix(tint.rgb * 0.6, CHAR, smoothstep(0.035, 0.06, e));
        col = vec4(mix(ember, base.rgb * vec3(0.55, 0.4, 0.3), k), base.a);
    } else {
        float scorch = 1.0 - smoothstep(0.12, 0.22, e);
        col = vec4(base.rgb * mix(vec3(1.0), vec3(0.75, 0.55, 0.38), scorch), base.a);
    }
    col.a *= smoothstep(0.0, 0.02, progress + 0.02) * (1.0 - smoothstep(0.92, 1.0, progress));
    return col;
}

// @fragment
vec4 fragment() {
    vec2 du = dFdx(UV);
    vec2 dv = dFdy(UV);
    if (progress >= 1.0) return vec4(0.0);
    return mode < 0.5 ? erase(UV, du, dv) : burn(UV);
}
