// Heat haze over the game: where the current room's paint is hot (red not cooled by yellow or
// blue) the picture under it ripples in a fine, quick shimmer that rises like air over a flame;
// everywhere else the fragment is dropped and the picture shows untouched.
// world_tex: the world as drawn this frame (v runs bottom-up); paint_tex: one texel per cell of
// the room, red, yellow and blue in rgb, alpha 0 for dead cells; viewport_size: the screen in px;
// paper_origin: the room's top-left corner on screen; room_size: the room in px.
uniform sampler2D world_tex;
uniform sampler2D paint_tex;
uniform vec2 viewport_size;
uniform vec2 paper_origin;
uniform vec2 room_size;

const float COOLING = 0.85;
const float REACH_PX = 1.7;
// An even mix of red with yellow or blue is barely warm (0.15): it stays still.
const float WARM_MIN = 0.16;

// @fragment
vec4 fragment() {
    vec2 px = vec2(SCREEN_UV.x, 1.0 - SCREEN_UV.y) * viewport_size;
    vec2 room_uv = (px - paper_origin) / room_size;
    if (room_uv.x < 0.0 || room_uv.y < 0.0 || room_uv.x > 1.0 || room_uv.y > 1.0) discard;
    vec4 p = texture(paint_tex, room_uv);
    float heat = max(0.0, p.r - COOLING * max(p.g, p.b)) * step(0.5, p.a);
    if (heat < WARM_MIN) discard;
    float w = smoothstep(WARM_MIN, 0.7, heat);
    // Two short crossing waves, drifting up the screen, make a shimmer rather than a smear.
    float t = TIME;
    vec2 d;
    d.x = 0.6 * sin(px.y * 0.23 + t * 7.3) + 0.4 * sin((px.x + px.y) * 0.11 - t * 5.1);
    d.y = 0.5 * sin(px.x * 0.19 - t * 6.2) + 0.5 * cos(px.y * 0.31 + t * 8.7);
    vec2 shift = d * (REACH_PX * w);
    vec2 uv = SCREEN_UV + vec2(shift.x, -shift.y) / viewport_size;
    vec3 c = texture(world_tex, uv).rgb;
    // The hottest paint glows a touch warmer through the haze.
    c += vec3(0.045, 0.012, 0.0) * w * (0.6 + 0.4 * sin(t * 3.1 + px.x * 0.05));
    return vec4(c, 1.0);
}
