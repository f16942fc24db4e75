// The phantom's body. Seen faintly it is smoke: the picture thins into drifting wisps, so only
// a ghost of it is left; as it shows itself the smoke settles into the whole picture. Hurt, it is
// eaten away along a noise front with a warm rim just ahead of the hole; paint on its body tints it.
//   alpha        opacity of the body, 0..1
//   cut          share of the picture eaten away, 0..1
//   edge_col     colour of the rim along the cut
//   soak_col     display colour of the body paint; soak_amount how strongly it tints (0..1)
uniform float alpha;
uniform float cut;
uniform vec4 edge_col;
uniform vec4 soak_col;
uniform float soak_amount;

// @fragment
vec4 fragment() {
    vec4 base = texture(TEXTURE, UV) * COLOR;
    if (base.a <= 0.003) return vec4(0.0);
    vec3 rgb = mix(base.rgb, base.rgb * soak_col.rgb * 1.15, clamp(soak_amount, 0.0, 1.0));

    // Smoke: a slow drifting noise decides how much of each spot is left while the body is faint.
    float t = TIME * 0.35;
    float smoke = fbm(UV * 5.0 + vec2(t, -t * 1.6));
    float settle = smoothstep(0.05, 0.55, alpha);
    float wisp = mix(smoothstep(0.35, 0.75, smoke), 1.0, settle);

    // The cut: a fixed noise front; where the noise lies below the cut, the picture is gone. The
    // noise is spread over 0..1 first, so "cut" is about the share of the picture eaten away.
    float n = fbm(UV * 4.0 + vec2(11.0, 3.0)) * 0.8 + 0.2 * vnoise(UV * 23.0);
    n = clamp((n - 0.28) / 0.44, 0.0, 1.0);
    float front = n - cut;
    if (cut > 0.001 && front < 0.0) return vec4(0.0);
    float rim = cut > 0.001 ? 1.0 - smoothstep(0.0, 0.08, front) : 0.0;
    rgb = mix(rgb, edge_col.rgb, rim);

    float a = base.a * clamp(alpha, 0.0, 1.0) * wisp;
    // The rim stays bright a little longer than the body around it, so the wound reads.
    a = max(a, base.a * rim * clamp(alpha * 1.6, 0.0, 1.0));
    return vec4(rgb, a);
}
