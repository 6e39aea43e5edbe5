/*
 * Five vertex and fragment shader pairs, held as raw strings, turn meshes, full-target fills,
 * ground patches, coloured geometry and 2D lists into pixels. Attribute locations are fixed in the
 * sources, so the vertex layouts set up in C++ must use the same numbers; uniforms are looked up
 * by name. The fragment stages multiply colour by alpha before writing it, and the texture copy
 * passes its texels through as they are, so blending has to expect premultiplied colour. Each
 * string starts with `#version` right after the opening parenthesis, because GLSL ES 3.00 requires
 * that directive on the very first line.
 */
#pragma once

/// GLSL ES 3.00 sources of the device's programs.
namespace engine::gl_shaders {

/// Lit meshes, instanced: per-instance model matrix, normal matrix, tint and glow.
inline constexpr const char* MeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGlow;
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec3 aOutlineNormal;
layout(location = 6) in vec4 iModel0;
layout(location = 7) in vec4 iModel1;
layout(location = 8) in vec4 iModel2;
layout(location = 9) in vec4 iModel3;
layout(location = 10) in vec3 iNormal0;
layout(location = 11) in vec3 iNormal1;
layout(location = 12) in vec3 iNormal2;
layout(location = 13) in vec4 iTint;
layout(location = 14) in vec4 iParams;
uniform mat4 uViewProjection;
uniform vec2 uViewport;
uniform float uOutlineWidth;
uniform int uOutline;
centroid out vec4 vColor;
centroid out vec3 vNormal;
out float vGlow;
out vec2 vUv;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    mat3 normalMatrix = mat3(iNormal0, iNormal1, iNormal2);
    vec4 clip = uViewProjection * (model * vec4(aPosition, 1.0));
    if (uOutline == 1) {
        vec3 n = normalize(normalMatrix * aOutlineNormal);
        vec2 dir = (uViewProjection * vec4(n, 0.0)).xy * uViewport;
        float len = length(dir);
        if (len > 1e-6) clip.xy += dir / len / uViewport * 2.0 * uOutlineWidth * clip.w;
    }
    gl_Position = clip;
    vNormal = normalMatrix * aNormal;
    vColor = aColor * iTint;
    vGlow = iParams.x < 0.0 ? aGlow : iParams.x;
    vUv = aUv;
}
)";

inline constexpr const char* MeshFragment = R"(#version 300 es
precision highp float;
precision highp int;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uSun;
uniform vec3 uToSun;
uniform sampler2D uTexture;
uniform int uTextured;
uniform int uOutline;
uniform vec4 uOutlineColor;
centroid in vec4 vColor;
centroid in vec3 vNormal;
in float vGlow;
in vec2 vUv;
out vec4 fragColor;
void main() {
    if (uOutline == 1) {
        fragColor = vec4(uOutlineColor.rgb * uOutlineColor.a, uOutlineColor.a);
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = mix(uGround, uSky, 0.5 + 0.5 * n.y) + uSun * max(0.0, dot(n, uToSun));
    vec4 color = vColor;
    if (uTextured == 1) color *= texture(uTexture, vUv);
    vec3 rgb = color.rgb * mix(light, vec3(1.0), clamp(vGlow, 0.0, 1.0));
    fragColor = vec4(rgb * color.a, color.a);
}
)";

/// Full-target triangle: the sky gradient, or a texture copied to the screen.
inline constexpr const char* FullVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The oversized triangle gives `vUv` from 0 to 1 across the visible target. With `uMode` 0, a
// `vUv.y` of 0.25 mixes three parts bottom colour with one part top, and the multiplication by
// alpha comes after the mix, so both uniforms hold plain, unmultiplied colours. Any other mode
// copies the texture without touching its alpha.
inline constexpr const char* FullFragment = R"(#version 300 es
precision highp float;
precision highp int;
uniform int uMode;
uniform vec4 uBottom;
uniform vec4 uTop;
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 fragColor;
void main() {
    if (uMode == 0) {
        vec4 c = mix(uBottom, uTop, clamp(vUv.y, 0.0, 1.0));
        fragColor = vec4(c.rgb * c.a, c.a);
    } else {
        fragColor = texture(uTexture, vUv);
    }
}
)";

/// Soft ground patches, instanced: local position in metres on the x-z plane.
inline constexpr const char* BlobVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iModel0;
layout(location = 2) in vec4 iModel1;
layout(location = 3) in vec4 iModel2;
layout(location = 4) in vec4 iModel3;
layout(location = 5) in vec4 iShape;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProjection;
out vec2 vLocal;
flat out vec3 vShape;
flat out vec4 vColor;
void main() {
    vec2 extent = iShape.xy + vec2(iShape.z);
    vLocal = aCorner * extent;
    vShape = iShape.xyz;
    vColor = iColor;
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    gl_Position = uViewProjection * (model * vec4(vLocal.x, 0.0, vLocal.y, 1.0));
}
)";

// `vShape.xy` is the half size of the solid part and `vShape.z` the width of the fade around it,
// which is why the vertex stage enlarges the quad by that width. With half size 2 by 1 and fade
// 0.5, the point (2.25, 0) lies 0.25 outside, so t is 0.5 and half of the alpha is left. Distance
// is measured from the nearest solid point, which rounds the corners. The floor of 1e-4 avoids a
// division by zero when there is no fade.
inline constexpr const char* BlobFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 vLocal;
flat in vec3 vShape;
flat in vec4 vColor;
out vec4 fragColor;
void main() {
    vec2 q = abs(vLocal) - vShape.xy;
    float outside = length(max(q, vec2(0.0)));
    float t = clamp(outside / max(vShape.z, 1e-4), 0.0, 1.0);
    float a = vColor.a * (1.0 - t * t * (3.0 - 2.0 * t));
    fragColor = vec4(vColor.rgb * a, a);
}
)";

/// Camera-facing particle quads and other unlit coloured geometry.
inline constexpr const char* ColorVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Vertex colours are interpolated unmultiplied and multiplied here: (1, 0.5, 0) at alpha 0.5 is
// written as (0.5, 0.25, 0, 0.5).
inline constexpr const char* ColorFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor.rgb * vColor.a, vColor.a); }
)";

/// 2D lists: images, signed-distance text, soft boxes and the focus mask.
inline constexpr const char* Vertex2D = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aParams;
layout(location = 4) in vec4 aOutline;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
out vec4 vOutline;
void main() {
    vUv = aUv;
    vColor = aColor;
    vParams = aParams;
    vOutline = aOutline;
    gl_Position = uTransform * vec4(aPosition, 0.0, 1.0);
}
)";

// `uKind` decides what the varyings mean, so a batch can hold one kind only. For text (1) the
// glyph edge is at distance 0.5, and an outline of `vParams.x` 0.2 moves the outer edge to 0.3.
// For boxes (2) `vUv` is the offset from the centre and `vParams` holds half size, corner radius
// and softness; a ring subtracts the coverage of the box shrunk by its width. The last branch
// leaves a circle clear and fills everything beyond it; its centre and radius are in framebuffer
// pixels, counted from the bottom left as `gl_FragCoord` is.
inline constexpr const char* Fragment2D = R"(#version 300 es
precision highp float;
precision highp int;
uniform int uKind;
uniform int uTextured;
uniform int uPremultiplied;
uniform sampler2D uTexture;
uniform vec2 uMaskCenter;
uniform float uMaskRadius;
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;
in vec4 vOutline;
out vec4 fragColor;
float RoundedBox(vec2 p, vec2 halfSize, float r) {
    r = min(r, min(halfSize.x, halfSize.y));
    vec2 q = abs(p) - halfSize + vec2(r);
    return length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
    if (uKind == 0) {
        vec4 t = uTextured == 1 ? texture(uTexture, vUv) : vec4(1.0);
        if (uPremultiplied == 1) {
            fragColor = t * vec4(vColor.rgb * vColor.a, vColor.a);
        } else {
            float a = t.a * vColor.a;
            fragColor = vec4(t.rgb * vColor.rgb * a, a);
        }
    } else if (uKind == 1) {
        float d = uTextured == 1 ? texture(uTexture, vUv).a : 1.0;
        float soft = max(vParams.y, fwidth(d) * 0.75);
        float fill = smoothstep(0.5 - soft, 0.5 + soft, d);
        vec4 c = vec4(vColor.rgb, vColor.a * fill);
        if (vParams.x > 0.0 && vOutline.a > 0.0) {
            float edge = 0.5 - vParams.x;
            float outer = smoothstep(edge - soft, edge + soft, d);
            vec3 rgb = mix(vOutline.rgb, vColor.rgb, fill);
            float a = mix(vOutline.a * outer, vColor.a, fill);
            c = vec4(rgb, a);
        }
        fragColor = vec4(c.rgb * c.a, c.a);
    } else if (uKind == 2) {
        // Distances in the list's own units; the edge is at least one pixel soft.
        float dist = RoundedBox(vUv, vParams.xy, vParams.z);
        float soft = max(vParams.w, fwidth(dist));
        float coverage = clamp(0.5 - dist / soft, 0.0, 1.0);
        // outline.x > 0: only a ring of that width inside the edge.
        if (vOutline.x > 0.0) coverage -= clamp(0.5 - (dist + vOutline.x) / soft, 0.0, 1.0);
        float a = vColor.a * coverage;
        fragColor = vec4(vColor.rgb * a, a);
    } else {
        float soft = max(vParams.x, 2.0);
        float dist = length(gl_FragCoord.xy - uMaskCenter) - uMaskRadius;
        float a = vColor.a * clamp(0.5 + dist / soft, 0.0, 1.0);
        fragColor = vec4(vColor.rgb * a, a);
    }
}
)";

} // namespace engine::gl_shaders
