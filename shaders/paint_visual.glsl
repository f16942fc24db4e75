// Paint lying on the paper floor of a room, drawn from two small textures of one texel per grid
// cell: TEXTURE holds the paint (red, yellow and blue concentrations in r, g and b; alpha 1 on a
// living cell, 0 on a dead one) and stain_tex the stains that strokes leave for good (each
// channel at most 0.3). Stretched over the room with plain filtering such a coarse grid looks
// like a blur, so the fields are read through a smooth cubic filter and cut at a threshold into
// patches of thick gouache: a soft but definite edge, a slightly darker rim where the wet paint
// gathered as it dried, the pigments' display colours, and paper tooth through thin paint.
// Stains are faint tinted ghosts that stain_boost raises; dead cells are holes torn in the page.

uniform sampler2D stain_tex;
uniform float stain_on;    // 1 shows the stains, 0 hides them
uniform float stain_boost; // 0 faint ghosts .. 1 the stains in their own colour (a cleared room repaints)

// @fragment

// Display colours of the three pigments, and the cross terms that darken a mix as pigments do.
const vec3 SHOW_R = vec3(1.0, 0.3, 0.32);
const vec3 SHOW_Y = vec3(0.96, 0.93, 0.16);
const vec3 SHOW_B = vec3(0.22, 0.58, 1.0);
const vec3 X_RY = vec3(-0.96, -0.67, -0.38);
const vec3 X_YB = vec3(-0.88, -0.79, -0.88);
const vec3 X_RB = vec3(-0.5, -0.52, -0.4);

const float STAIN_CAP = 0.3;    // the most a stain channel holds
const float EDGE = 0.16;        // concentration at which paint meets paper
const float STAIN_EDGE = 0.12;  // share of the stain cap at which a ghost starts
const float PX_PER_CELL = 12.0; // the grain is laid out in (about) world pixels of the floor

float hash(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

// Smooth value noise, 0..1.
float noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    float a = hash(i);
    float b = hash(i + vec2(1.0, 0.0));
    float c = hash(i + vec2(0.0, 1.0));
    float d = hash(i + vec2(1.0, 1.0));
    return mix(mix(a, b, u.x), mix(c, d, u.x), u.y);
}

// Three octaves of noise, about 0..0.9 around 0.44.
float paint_fbm(vec2 p) {
    float sum = 0.0;
    float amp = 0.5;
    for (int i = 0; i < 3; ++i) {
        sum += amp * noise(p);
        p = p * 2.07 + vec2(17.1, 9.3);
        amp *= 0.5;
    }
    return sum;
}

// A cubic B-spline read of a texture in four bilinear taps: no grid shows through the contours.
vec4 smooth_sample(sampler2D tex, vec2 uv, vec2 texel) {
    vec2 st = uv / texel - 0.5;
    vec2 i = floor(st);
    vec2 f = st - i;
    vec2 f2 = f * f;
    vec2 f3 = f2 * f;
    vec2 w0 = (1.0 - 3.0 * f + 3.0 * f2 - f3) / 6.0;
    vec2 w1 = (4.0 - 6.0 * f2 + 3.0 * f3) / 6.0;
    vec2 w2 = (1.0 + 3.0 * f + 3.0 * f2 - 3.0 * f3) / 6.0;
    vec2 w3 = f3 / 6.0;
    vec2 g0 = w0 + w1;
    vec2 g1 = w2 + w3;
    vec2 h0 = (i - 0.5 + w1 / g0) * texel;
    vec2 h1 = (i + 1.5 + w3 / g1) * texel;
    return g0.y * (g0.x * texture(tex, vec2(h0.x, h0.y)) + g1.x * texture(tex, vec2(h1.x, h0.y))) +
           g1.y * (g0.x * texture(tex, vec2(h0.x, h1.y)) + g1.x * texture(tex, vec2(h1.x, h1.y)));
}

// The colour of a paint value, for an amount of 1: the pigments' display colours with the cross
// terms that darken a mix, so that green and violet come out deeper than the colours they mix.
vec3 pigment(vec3 v) {
    vec3 c = SHOW_R * v.x + SHOW_Y * v.y + SHOW_B * v.z + X_RY * min(v.x, v.y) + X_YB * min(v.y, v.z) +
             X_RB * min(v.x, v.z);
    float amount = max(v.x, max(v.y, v.z));
    return amount > 0.0001 ? clamp(max(c, vec3(0.0)) / amount, 0.0, 1.0) : vec3(0.0);
}

// Signed distance in screen pixels to where `field` crosses zero (positive inside).
float edge_distance(float field, float smooth_field) {
    float grad = length(vec2(dFdx(smooth_field), dFdy(smooth_field)));
    return field / max(grad, 0.0001);
}

// Straight-alpha "top over under".
vec4 over(vec4 top, vec4 under) {
    float a = top.a + under.a * (1.0 - top.a);
    vec3 c = a > 0.0001 ? (top.rgb * top.a + under.rgb * under.a * (1.0 - top.a)) / a : vec3(0.0);
    return vec4(c, a);
}

vec4 fragment() {
    vec2 px = UV / TEXTURE_PIXEL_SIZE * PX_PER_CELL;
    vec4 paint = smooth_sample(TEXTURE, UV, TEXTURE_PIXEL_SIZE);
    vec3 v = max(paint.rgb, vec3(0.0));

    float tooth = noise(px * 0.5) * 0.6 + noise(px * 1.2) * 0.4;  // the paper's fine grain
    float mottle = paint_fbm(px / 24.0);                                  // how the pigment settled
    float ragged = noise(px / 14.0) * 0.7 + noise(px / 5.0) * 0.3 - 0.5; // the brush's uneven edge

    // Paint: the threshold wanders a little, so edges are laid by hand, not traced contours.
    float amount = max(v.r, max(v.g, v.b));
    float d = edge_distance(amount - EDGE + ragged * 0.07, amount);
    float cover = smoothstep(-0.7, 0.9, d);
    float thick = smoothstep(EDGE, 0.34, amount);
    vec3 col = pigment(v) * (0.93 - 0.05 * thick) * (0.95 + 0.1 * mottle);
    // Wet paint pulls its pigment to the rim as it dries: a darker line just inside the edge.
    float rim = (1.0 - smoothstep(1.5, 5.0, d)) * cover;
    col *= 1.0 - 0.14 * rim;
    // The body stands a little proud of the page: lit from the top left where it thins out.
    vec2 slope = vec2(dFdx(amount), dFdy(amount));
    float lit = dot(slope, vec2(0.6, 0.8)) / (length(slope) + 0.03);
    col *= 1.0 + 0.07 * lit * cover;
    // Thick paint hides the paper; thin paint lets the tops of its tooth through, except along
    // the rim, where the pigment gathered.
    float body = mix(0.6, 0.97, thick);
    body *= 1.0 - (1.0 - thick) * 0.5 * smoothstep(0.4, 0.8, tooth);
    body = max(body, 0.94 * (1.0 - smoothstep(4.0, 11.0, d)) * cover);
    // Paint spread thinner than the edge still lies there and still acts: a faint grainy glaze.
    float glaze = smoothstep(0.035, EDGE, amount) * (1.0 - cover) * 0.24 * (1.0 - 0.6 * smoothstep(0.3, 0.8, tooth));
    vec4 result = over(vec4(col, cover * body), vec4(pigment(v) * 0.95, glaze));

    // Stains: a ghost of what was washed away, softer and paler than paint.
    vec3 sv = max(smooth_sample(stain_tex, UV, TEXTURE_PIXEL_SIZE).rgb, vec3(0.0));
    float s_amount = max(sv.r, max(sv.g, sv.b)) / STAIN_CAP;
    float sd = edge_distance(s_amount - STAIN_EDGE + ragged * 0.08, s_amount);
    float s_cover = smoothstep(-2.0, 6.0, sd);
    float tide = exp(-max(sd, 0.0) / 5.0) * s_cover;
    float ghost = mix(0.16, 0.75, clamp(stain_boost, 0.0, 1.0));
    vec3 s_col = mix(pigment(sv), vec3(1.0), 0.2 * (1.0 - stain_boost)) * (1.0 - 0.18 * tide);
    float s_alpha = stain_on * s_cover * ghost * (0.55 + 0.45 * min(s_amount, 1.0)) * (0.85 + 0.3 * mottle);
    result = over(result, vec4(s_col, clamp(s_alpha, 0.0, 1.0)));

    // Dead cells: the page torn open onto the dark beneath, with a frayed lip of lifted paper.
    float dead = 1.0 - clamp(paint.a, 0.0, 1.0);
    float tear = (noise(px / 16.0) - 0.5) * 0.7 + (noise(px / 6.0) - 0.5) * 0.3 + (noise(px / 2.5) - 0.5) * 0.1;
    float hd = edge_distance(dead - 0.5 + tear, dead);
    // Only where some cell is dead: the tear alone never opens the page.
    float near_hole = smoothstep(0.03, 0.12, dead);
    float hole = smoothstep(-0.6, 0.6, hd) * near_hole;
    vec3 hole_col = mix(vec3(0.24, 0.18, 0.16), vec3(0.06, 0.05, 0.055), smoothstep(0.0, 8.0, hd));
    // The lip: paper fibres lifted as the page tore, wider here and narrower there.
    float lip_w = 1.0 + 3.5 * noise(px / 8.0);
    float lip = (1.0 - smoothstep(-0.5, 0.5, -hd - lip_w)) * (1.0 - hole) * near_hole;
    float fibres = noise(px * vec2(0.9, 0.35)) * 0.5 + noise(px * vec2(0.35, 0.9)) * 0.5;
    float shade = exp(-abs(hd + lip_w + 1.5) / 1.5) * 0.3 * near_hole;
    result = over(vec4(0.2, 0.15, 0.12, shade), result);
    result = over(vec4(vec3(0.98, 0.96, 0.91) - 0.06 * fibres, lip * mix(0.8, 1.0, fibres)), result);
    result = over(vec4(hole_col, hole), result);

    return result * COLOR;
}
