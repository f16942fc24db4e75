// The texture times the vertex colour: what every drawing without its own material shows, and
// what a material whose program does not compile falls back to.

// @fragment
vec4 fragment() {
    return texture(TEXTURE, UV) * COLOR;
}
