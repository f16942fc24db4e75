uniform sampler2D stain_tex;
uniform float stain_on;
uniform float stain_boost;

// @fragment
vec4 fragment() {
    vec4 p = texture(TEXTURE, UV);
    vec4 s = texture(stain_tex, UV);
    return vec4(p.rgb + s.rgb * stain_on * stain_boost, max(p.r, max(p.g, p.b))) * COLOR;
}
