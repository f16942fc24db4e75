// The prelude every program in shaders/ is built on.
//
// A program file NAME.glsl holds up to three parts, each starting at a marker line:
//   - lines before the first marker: uniforms and helper functions seen by both stages;
//   - "// @fragment": the fragment stage, which defines  vec4 fragment()  returning the
//     colour of the fragment (straight, not premultiplied, alpha);
//   - "// @vertex" (optional): the vertex stage, which defines  void vertex()  and may change
//     VERTEX (target pixels, y down), UV and COLOR before the position is projected.
// A file without markers is all fragment stage. The parameters a material sets are plain
// uniforms declared by the program (float, vec2, vec4 for colours, sampler2D for textures).
//
// The loader writes the version line first: "#version 330 core" on desktops, or
// "#version 300 es" with highp precision on phones (then VERSION_ES is defined). Keep to the
// subset of GLSL both accept: texture() (never texture2D), in/out, no implicit int-to-float
// conversion, float literals with a point (1.0), arrays indexed by constants only.
//
// Everything below up to the first marker is seen by both stages.

uniform float TIME;               // seconds since the renderer started, wrapped every hour
uniform sampler2D TEXTURE;        // the drawing's texture; white for shapes without one
uniform vec2 TEXTURE_PIXEL_SIZE;  // 1 / TEXTURE's size in texels
uniform vec2 SCREEN_PIXEL_SIZE;   // 1 / the size of the area drawn into, in pixels
uniform vec2 u_screen_origin;     // where that area starts in the framebuffer (pixels)
uniform vec4 u_projection;        // target pixels to clip space: xy scale, zw offset

// Value noise shared by the programs that break an edge or drift a cloud: a hash of a cell,
// smooth noise between cells, and four octaves of it.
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

// @vertex
in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 UV;     // texture coordinate, 0..1 over the drawing's source region
out vec4 COLOR;  // vertex colour times the item's modulate
vec2 VERTEX;     // this vertex in target pixels, y down

// @fragment
in vec2 UV;
in vec4 COLOR;
out vec4 o_color;
vec2 SCREEN_UV;  // this fragment in the drawn area, 0..1 from the bottom-left: samples the world texture

// @vertex main
void main() {
    UV = a_uv;
    COLOR = a_color;
    VERTEX = a_position;
    vertex();
    gl_Position = vec4(VERTEX * u_projection.xy + u_projection.zw, 0.0, 1.0);
}

// @fragment main
void main() {
    SCREEN_UV = (gl_FragCoord.xy - u_screen_origin) * SCREEN_PIXEL_SIZE;
    o_color = fragment();
}
