// Test program: mixes the drawing towards `tint` by `amount` and nudges its vertices by `shift`.
uniform vec4 tint;
uniform float amount;
uniform vec2 shift;

// @vertex
void vertex() {
    VERTEX += shift;
}

// @fragment
vec4 fragment() {
    vec4 base = texture(TEXTURE, UV) * COLOR;
    return vec4(mix(base.rgb, tint.rgb, amount), base.a);
}
