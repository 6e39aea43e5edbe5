/*
 * Draws frames with OpenGL ES 3 into a multisampled off-screen target. A frame runs BeginFrame,
 * then DrawView for each camera, DrawOverlay for flat lists and EndFrame, which resolves the
 * samples and copies the picture to the window if there is one. DrawView sorts the items in
 * DrawPass, which sends them out merged or instanced with outlines, blob shadows, world lists and
 * particles around them. GPU copies of meshes and textures are cached by address and checked by
 * revision and lifetime, and the calls need the creating context to be current.
 */
#include "platform/gl/gl_render_device.h"

#include "platform/gl/gl_shaders.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <unordered_map>

namespace engine {

namespace {
// Samples per pixel, shared by the colour and depth buffers because a framebuffer's attachments
// must agree on the count.
constexpr int Samples = 4;

/// A byte offset into the bound buffer, in the pointer form that GL takes it.
const void* Offset(std::uintptr_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL's buffer offsets
}
/// Reads attribute `index` as `floats` floats from the bound array buffer, `stride` bytes a vertex.
void FloatAttribute(GLuint index, GLint floats, GLsizei stride, std::uintptr_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, stride, Offset(offset));
}
// One mesh instance: model matrix (16), normal matrix (9), tint (4), then glow with three unused
// floats (4). That is 33 floats or 132 bytes, and BindInstances, DrawBatch and the Identity data
// in Build must keep the same layout.
constexpr int InstanceFloats = 16 + 9 + 4 + 4;
/// Meshes up to this many vertices are merged with their neighbours in the draw order into one
/// draw, their vertices placed in the world on the CPU: people's limbs, groceries and small props.
constexpr std::size_t MergeVertices = 512;
/// A blob shadow's instance: model matrix, half size and softness, colour.
constexpr int BlobFloats = 16 + 4 + 4;
/// Draw order at which blob shadows go down: after the opaque scene, before transparent things.
constexpr int BlobOrder = 2500;

GLuint Compile(GLenum type, const char* source, const char* name) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw GlUnavailable(std::string("the ") + name + " shader does not compile: " + log);
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment, const char* name) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A deleted shader lives on while it is attached to a program, so this only hands ownership
    // over: the shaders go when the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw GlUnavailable(std::string("the ") + name + " program does not link: " + log);
    }
    return program;
}

// Decides by vertex count alone. The sort and the batching loop in DrawPass both ask it, so that
// small meshes stand next to each other when they are gathered.
bool Mergeable(const RenderItem& item) { return item.mesh->vertices.size() <= MergeVertices; }

// The vertex as it lies in the buffer: 16 floats, 64 bytes without padding. MeshVertexLayout takes
// its offsets from here, and MeshFor and DrawMerged fill it by copying bytes.
struct GpuVertex {
    float position[3];
    float normal[3];
    float color[4];
    float glow;
    float uv[2];
    float outlineNormal[3];
};

/// The mesh program's vertex attributes from the bound array buffer, and its instance attributes
/// stepping once per instance.
void MeshVertexLayout() {
    // The pointers are recorded in the bound vertex array together with the array buffer bound
    // now, so both must be bound before the call.
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    FloatAttribute(0, 3, stride, offsetof(GpuVertex, position));
    FloatAttribute(1, 3, stride, offsetof(GpuVertex, normal));
    FloatAttribute(2, 4, stride, offsetof(GpuVertex, color));
    FloatAttribute(3, 1, stride, offsetof(GpuVertex, glow));
    FloatAttribute(4, 2, stride, offsetof(GpuVertex, uv));
    FloatAttribute(5, 3, stride, offsetof(GpuVertex, outlineNormal));
    // Attributes 6 to 14 are only switched on here. Their pointers come from BindInstances, which
    // has to run before a draw with this vertex array.
    for (GLuint a = 6; a <= 14; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
}

// An off-screen surface in two halves: multisampled renderbuffers to draw into, and a plain
// texture that Resolve fills for sampling or reading back. It has no destructor, so its owner must
// call Release while the context is current.
struct Target {
    GLuint msaaFbo = 0, color = 0, depth = 0, resolveFbo = 0, texture = 0;
    int width = 0, height = 0;
    Texture::RenderFormat format = Texture::RenderFormat::Rgba8;

    // Resets the names to 0 afterwards, so a second call does nothing and Ensure can build anew.
    void Release() {
        if (msaaFbo) glDeleteFramebuffers(1, &msaaFbo);
        if (resolveFbo) glDeleteFramebuffers(1, &resolveFbo);
        if (color) glDeleteRenderbuffers(1, &color);
        if (depth) glDeleteRenderbuffers(1, &depth);
        if (texture) glDeleteTextures(1, &texture);
        *this = {};
    }

    /// The depth buffer always has 24 bits and a stencil (the outlines need it), which holds any
    /// depth a render texture asks for up to that.
    void Ensure(int w, int h, Texture::RenderFormat f) {
        // Nothing is rebuilt while size and format stay the same, so this can be called for every
        // use. A rebuild leaves other framebuffers, renderbuffers and textures bound than before.
        if (w == width && h == height && f == format && msaaFbo) return;
        Release();
        width = w;
        height = h;
        format = f;
        // The renderbuffer and the texture use the same colour format, which a multisample resolve
        // requires.
        const bool packed = f == Texture::RenderFormat::Rgb565;
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, packed ? GL_RGB565 : GL_RGBA8, w, h);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, GL_DEPTH24_STENCIL8, w, h);
        glGenFramebuffers(1, &msaaFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        if (packed) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB565, w, h, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, nullptr);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &resolveFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        // Clears the texture to transparent black, so that sampling it before the first Resolve
        // shows nothing instead of undefined memory.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void Resolve() const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo);
        // A blit is cut by the scissor box, so a box left over from a view would leave part of the
        // texture stale. The test stays off afterwards.
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
};

// The buffers of one mesh. The shared lifetime outlasts the mesh, which lets MeshFor notice a
// reused address and CollectGarbage notice a freed mesh without touching it.
struct MeshGpu {
    std::shared_ptr<Lifetime> lifetime;
    std::uint64_t revision = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
};

struct TextureGpu {
    std::shared_ptr<Lifetime> lifetime;
    std::uint64_t revision = 0;
    GLuint texture = 0;
};

// Render textures need no revision here: Ensure compares size and format, and the contents come
// from drawing.
struct RenderTargetGpu {
    std::shared_ptr<Lifetime> lifetime;
    Target target;
};

// Build fills this by position in a braced list, so the order of the fields must match the order
// of the names there.
struct Uniforms {
    GLint viewProjection, viewport, outlineWidth, outline, outlineColor, sky, ground, sun, toSun, texture, textured;
};
} // namespace

// Holds the GL objects, the caches and the state of the frame in progress. The public methods are
// thin steps over it, and names start at 0 so that Release also works on a half-built state.
struct GlRenderDevice::State {
    GLuint meshProgram = 0, fullProgram = 0, blobProgram = 0, colorProgram = 0, program2D = 0;
    Uniforms mesh{};
    GLint fullMode = -1, fullBottom = -1, fullTop = -1, fullTexture = -1;
    GLint blobViewProjection = -1;
    GLint colorViewProjection = -1;
    GLint u2Transform = -1, u2Kind = -1, u2Textured = -1, u2Premultiplied = -1, u2Texture = -1, u2MaskCenter = -1,
          u2MaskRadius = -1;

    // ES 3 can draw without vertex data, but the attributes of whatever array is bound would still
    // apply, so the full-screen triangle has an array with none enabled.
    GLuint emptyVao = 0;
    GLuint quadVao = 0, quadVbo = 0, blobVbo = 0;
    GLuint instanceVbo = 0;
    // The instance buffer is filled front to back by PushInstances. Capacity and offset are in
    // bytes, and the offset is where the next batch goes.
    GLsizeiptr instanceCapacity = 0;
    GLintptr instanceOffset = 0;
    GLuint vao2D = 0, vbo2D = 0, ibo2D = 0;
    GLuint particleVao = 0, particleVbo = 0;
    GLuint mergedVao = 0, mergedVbo = 0, mergedIbo = 0, identityVbo = 0;

    Target screen;
    int width = 0, height = 0;
    // Set by the first EndFrame; until then ReadPixels has nothing to give.
    bool haveFrame = false;
    FrameSettings settings;
    RenderStats stats;     ///< Of the frame being drawn.
    RenderStats lastStats; ///< Of the last finished frame.
    std::int64_t frame = 0;

    std::unordered_map<const Mesh*, MeshGpu> meshes;
    std::unordered_map<const Texture*, TextureGpu> textures;
    std::unordered_map<const Texture*, RenderTargetGpu> targets;

    // Reused between frames so that a quiet frame allocates nothing.
    std::vector<float> instances;
    // Indices into the current view's items in draw order. The batch functions take ranges of this
    // list, not of the items themselves, so it must not change during a pass.
    std::vector<std::uint32_t> order;
    std::vector<float> particleData;
    std::vector<GpuVertex> upload;
    std::vector<GpuVertex> merged;
    std::vector<std::uint32_t> mergedIndices;
    std::unordered_map<std::uint64_t, Vec3> weld;

    // Set by DrawView before its passes; the mesh, blob, particle and world list draws read it
    // from here.
    Mat4 viewProjection{1};
    Vec2 viewportSize{1};

    void Build();
    void Release();
    MeshGpu& MeshFor(const Mesh& mesh);
    GLuint TextureFor(const Texture* texture);
    Target& TargetFor(const Texture& texture);
    void CollectGarbage();

    void SetLight();
    void DrawSky(const RenderView& view);
    void DrawPass(const RenderView& view, bool top);
    void DrawBatch(const RenderView& view, std::size_t first, std::size_t count, bool outline,
                   const OutlineStyle* style);
    void DrawMerged(const RenderView& view, std::size_t first, std::size_t count);
    /// Points the bound array's instance attributes at instance data in `buffer` from `at`.
    void BindInstances(GLuint buffer, GLintptr at);
    void DrawOutlines(const RenderView& view, std::size_t begin, std::size_t end);
    void DrawBlobs(const RenderView& view, bool top);
    void DrawParticles(const RenderView& view, bool top);
    void DrawList(const DrawList2D& list, const Mat4& transform, bool world);
    GLintptr PushInstances(const float* data, std::size_t floats);
    /// Records one draw command of `triangles` triangles, `instances` times over.
    void Count(std::int64_t triangles, std::size_t instances = 1) {
        ++stats.drawCalls;
        stats.triangles += triangles * static_cast<std::int64_t>(instances);
    }
};

void GlRenderDevice::State::Build() {
    meshProgram = Link(gl_shaders::MeshVertex, gl_shaders::MeshFragment, "mesh");
    auto u = [&](const char* n) { return glGetUniformLocation(meshProgram, n); };
    mesh = {u("uViewProjection"), u("uViewport"), u("uOutlineWidth"), u("uOutline"), u("uOutlineColor"), u("uSky"),
            u("uGround"),         u("uSun"),      u("uToSun"),        u("uTexture"), u("uTextured")};
    fullProgram = Link(gl_shaders::FullVertex, gl_shaders::FullFragment, "full-screen");
    fullMode = glGetUniformLocation(fullProgram, "uMode");
    fullBottom = glGetUniformLocation(fullProgram, "uBottom");
    fullTop = glGetUniformLocation(fullProgram, "uTop");
    fullTexture = glGetUniformLocation(fullProgram, "uTexture");
    blobProgram = Link(gl_shaders::BlobVertex, gl_shaders::BlobFragment, "blob shadow");
    blobViewProjection = glGetUniformLocation(blobProgram, "uViewProjection");
    colorProgram = Link(gl_shaders::ColorVertex, gl_shaders::ColorFragment, "particle");
    colorViewProjection = glGetUniformLocation(colorProgram, "uViewProjection");
    program2D = Link(gl_shaders::Vertex2D, gl_shaders::Fragment2D, "2D");
    u2Transform = glGetUniformLocation(program2D, "uTransform");
    u2Kind = glGetUniformLocation(program2D, "uKind");
    u2Textured = glGetUniformLocation(program2D, "uTextured");
    u2Premultiplied = glGetUniformLocation(program2D, "uPremultiplied");
    u2Texture = glGetUniformLocation(program2D, "uTexture");
    u2MaskCenter = glGetUniformLocation(program2D, "uMaskCenter");
    u2MaskRadius = glGetUniformLocation(program2D, "uMaskRadius");

    glGenVertexArrays(1, &emptyVao);

    // Two triangles covering -1..1 on both axes, drawn once per blob as the shape of its instance.
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &quadVao);
    glBindVertexArray(quadVao);
    glGenBuffers(1, &quadVbo);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    FloatAttribute(0, 2, 0, 0);
    // Blob instances come from a buffer of their own, refilled each pass: offsets that moved with
    // every draw would have the software driver build its vertex fetch again each frame.
    glGenBuffers(1, &blobVbo);
    glBindBuffer(GL_ARRAY_BUFFER, blobVbo);
    // Six attributes of four floats make up the 24 floats of BlobFloats: 1 to 4 hold the matrix, 5
    // the half size and softness, 6 the colour.
    for (GLuint a = 1; a <= 6; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(BlobFloats * sizeof(float)),
                              Offset((a - 1) * 4 * sizeof(float)));
    }

    glGenBuffers(1, &instanceVbo);
    // Starts at 1 MiB, room for 7943 instances of 132 bytes if they went in as one batch.
    // PushInstances doubles it when a single batch needs more.
    instanceCapacity = 1 << 20;
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, instanceCapacity, nullptr, GL_DYNAMIC_DRAW);

    glGenVertexArrays(1, &vao2D);
    glBindVertexArray(vao2D);
    glGenBuffers(1, &vbo2D);
    glGenBuffers(1, &ibo2D);
    glBindBuffer(GL_ARRAY_BUFFER, vbo2D);
    // The index buffer binding belongs to the vertex array, so binding vao2D later brings ibo2D
    // back. The array buffer binding does not, which is why DrawList binds vbo2D again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo2D);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
    FloatAttribute(0, 2, stride, offsetof(Vertex2D, position));
    FloatAttribute(1, 2, stride, offsetof(Vertex2D, uv));
    FloatAttribute(2, 4, stride, offsetof(Vertex2D, color));
    FloatAttribute(3, 4, stride, offsetof(Vertex2D, params));
    FloatAttribute(4, 4, stride, offsetof(Vertex2D, outline));

    glGenVertexArrays(1, &mergedVao);
    glBindVertexArray(mergedVao);
    glGenBuffers(1, &mergedVbo);
    glGenBuffers(1, &mergedIbo);
    glBindBuffer(GL_ARRAY_BUFFER, mergedVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mergedIbo);
    MeshVertexLayout();
    // One instance that leaves the placed vertices as they are, in a buffer of its own so that its
    // attributes never move.
    static constexpr float Identity[InstanceFloats] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0,  0, 0, 1, 1,
                                                       0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, -1, 0, 0, 0};
    glGenBuffers(1, &identityVbo);
    // Leaves identityVbo bound, so the upload on the next line goes into it. Its glow of -1 and
    // tint of 1 keep what DrawMerged has already worked into the vertices.
    BindInstances(identityVbo, 0);
    glBufferData(GL_ARRAY_BUFFER, sizeof Identity, Identity, GL_STATIC_DRAW);

    glGenVertexArrays(1, &particleVao);
    glBindVertexArray(particleVao);
    glGenBuffers(1, &particleVbo);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
    // A particle vertex is 7 floats: three of position, then four of colour, the order in which
    // DrawParticles writes them.
    FloatAttribute(0, 3, 7 * sizeof(float), 0);
    FloatAttribute(1, 4, 7 * sizeof(float), 3 * sizeof(float));
    glBindVertexArray(0);
}

// GL ignores the name 0 when deleting objects, so this can follow a Build that threw halfway. It
// does not reset the names and is meant to run once.
void GlRenderDevice::State::Release() {
    for (auto& [key, m] : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [key, t] : textures)
        glDeleteTextures(1, &t.texture);
    for (auto& [key, t] : targets)
        t.target.Release();
    screen.Release();
    // The counts passed to the delete calls are written out by hand and must grow with these
    // lists.
    const GLuint vaos[] = {emptyVao, quadVao, vao2D, particleVao, mergedVao};
    glDeleteVertexArrays(5, vaos);
    const GLuint buffers[] = {quadVbo,     blobVbo,   instanceVbo, vbo2D,      ibo2D,
                              particleVbo, mergedVbo, mergedIbo,   identityVbo};
    glDeleteBuffers(9, buffers);
    for (GLuint p : {meshProgram, fullProgram, blobProgram, colorProgram, program2D}) {
        if (p) glDeleteProgram(p);
    }
}

// A lifetime whose target has become null belongs to a freed object. Its key is then a dangling
// pointer that may be compared but not followed, so only the cached entry is read here.
void GlRenderDevice::State::CollectGarbage() {
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (!it->second.lifetime->target) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures.begin(); it != textures.end();) {
        if (!it->second.lifetime->target) {
            glDeleteTextures(1, &it->second.texture);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = targets.begin(); it != targets.end();) {
        if (!it->second.lifetime->target) {
            it->second.target.Release();
            it = targets.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns the cached buffers, uploading them first when the mesh is new or its revision has moved
// on. The reference stays good while other meshes are added, because an unordered map does not
// move its elements.
MeshGpu& GlRenderDevice::State::MeshFor(const Mesh& m) {
    MeshGpu& gpu = meshes[&m];
    if (gpu.lifetime && gpu.lifetime->target != &m) {
        // A new mesh at the address of a freed one.
        gpu.revision = 0;
    }
    // With an unchanged revision nothing is uploaded, so an edit to the vertices shows only once
    // the mesh's revision changes.
    if (gpu.revision == m.Revision() && gpu.vao) return gpu;
    gpu.lifetime = m.GetLifetime();
    gpu.revision = m.Revision();
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
        MeshVertexLayout();
    }
    // Outline normals: the normals of all vertices at one place averaged, so that the hull
    // stays closed across hard edges.
    weld.clear();
    // Packs a position into 64 bits, 21 for each axis, in steps of 1/3000 unit: 0.5 becomes 1500.
    // Vertices that round to the same step share a key. The 21 bits reach about 349 units either
    // way before the numbers repeat.
    auto keyOf = [](Vec3 p) {
        auto q = [](float v) {
            return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::lround(v * 3000.0f)) & 0x1fffff);
        };
        return q(p.x) | (q(p.y) << 21) | (q(p.z) << 42);
    };
    // Sums the normals first, since each vertex needs the total over its whole place. At a cube
    // corner (1,0,0), (0,1,0) and (0,0,1) add up to (1,1,1), which is normalised to about 0.577 on
    // each axis.
    for (const Vertex& v : m.vertices)
        weld[keyOf(v.position)] += v.normal;
    upload.resize(m.vertices.size());
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
        const Vertex& v = m.vertices[i];
        GpuVertex& g = upload[i];
        std::memcpy(g.position, &v.position, sizeof g.position);
        std::memcpy(g.normal, &v.normal, sizeof g.normal);
        std::memcpy(g.color, &v.color, sizeof g.color);
        g.glow = v.glow;
        std::memcpy(g.uv, &v.uv, sizeof g.uv);
        Vec3 n = weld[keyOf(v.position)];
        // Opposite normals, as on the two sides of a thin sheet, cancel out and cannot be
        // normalised, so the vertex then keeps its own.
        n = glm::length(n) > 1e-6f ? glm::normalize(n) : v.normal;
        std::memcpy(g.outlineNormal, &n, sizeof g.outlineNormal);
    }
    // The vertex array must be bound before the index upload: the index buffer is reached through
    // it, and otherwise another mesh's indices would be overwritten.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload.size() * sizeof(GpuVertex)), upload.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)),
                 m.indices.data(), GL_STATIC_DRAW);
    gpu.count = static_cast<GLsizei>(m.indices.size());
    return gpu;
}

// Finds or builds the surface of a render texture. Both DrawView, to draw into it, and TextureFor,
// to sample it, come through here, so either may be the first to create it.
Target& GlRenderDevice::State::TargetFor(const Texture& texture) {
    RenderTargetGpu& rt = targets[&texture];
    // A different texture now lives at this address, so the old surface goes even if its size and
    // format would fit.
    if (rt.lifetime && rt.lifetime->target != &texture) rt.target.Release();
    rt.lifetime = texture.GetLifetime();
    rt.target.Ensure(texture.Width(), texture.Height(), texture.renderFormat);
    return rt.target;
}

// Gives the GL name to sample, or 0 for no texture, which callers turn into an untextured draw. A
// render texture gives its resolved image, so drawing shows up there only after the DrawView that
// made it has ended.
GLuint GlRenderDevice::State::TextureFor(const Texture* texture) {
    if (!texture) return 0;
    if (texture->renderTarget) return TargetFor(*texture).texture;
    TextureGpu& gpu = textures[texture];
    // As with meshes, a reused address drops the old revision, so that the new texture is uploaded
    // into the existing name.
    if (gpu.lifetime && gpu.lifetime->target != texture) gpu.revision = 0;
    if (gpu.revision == texture->Revision() && gpu.texture) return gpu.texture;
    gpu.lifetime = texture->GetLifetime();
    gpu.revision = texture->Revision();
    if (!gpu.texture) glGenTextures(1, &gpu.texture);
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->Pixels().data());
    // Filter, wrap and mipmaps are read only during an upload, so a change to them takes effect
    // with the next revision.
    const bool linear = texture->filter == Texture::Filter::Linear;
    if (texture->mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = texture->wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return gpu.texture;
}

// Appends one batch to the shared buffer and returns its byte offset. The caller points the
// attributes there and draws at once, before a later push can replace the storage.
GLintptr GlRenderDevice::State::PushInstances(const float* data, std::size_t floats) {
    const auto bytes = static_cast<GLsizeiptr>(floats * sizeof(float));
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    if (bytes > instanceCapacity) {
        // Doubles until the batch fits: 3 MiB needed from a capacity of 1 MiB gives 4 MiB. The
        // batch then starts the new storage at 0.
        while (instanceCapacity < bytes)
            instanceCapacity *= 2;
        glBufferData(GL_ARRAY_BUFFER, instanceCapacity, nullptr, GL_DYNAMIC_DRAW);
        instanceOffset = 0;
    } else if (instanceOffset + bytes > instanceCapacity) {
        // Asking for the same size with no data gives the buffer fresh storage, so earlier draws
        // still reading the old one are neither disturbed nor waited for.
        glBufferData(GL_ARRAY_BUFFER, instanceCapacity, nullptr, GL_DYNAMIC_DRAW);
        instanceOffset = 0;
    }
    const GLintptr at = instanceOffset;
    glBufferSubData(GL_ARRAY_BUFFER, at, bytes, data);
    // Rounds the step up to a multiple of 256 bytes: one instance of 132 bytes moves the offset by
    // 256, and 300 bytes move it by 512.
    instanceOffset += (bytes + 255) & ~static_cast<GLsizeiptr>(255);
    return at;
}

void GlRenderDevice::State::SetLight() {
    const Lighting& l = settings.light;
    // A zero direction cannot be normalised, so the sun then stands straight overhead.
    const Vec3 toSun = glm::length(l.toSun) > 0 ? glm::normalize(l.toSun) : Vec3(0, 1, 0);
    glUniform3fv(mesh.sky, 1, glm::value_ptr(l.sky));
    glUniform3fv(mesh.ground, 1, glm::value_ptr(l.ground));
    glUniform3fv(mesh.sun, 1, glm::value_ptr(l.sun));
    glUniform3fv(mesh.toSun, 1, glm::value_ptr(toSun));
}

void GlRenderDevice::State::DrawSky(const RenderView& view) {
    // With the depth test off nothing is written to depth either, so the sky leaves the cleared
    // depth as it is and the scene draws over it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(fullProgram);
    glUniform1i(fullMode, 0);
    glUniform4f(fullBottom, settings.skyBottom.r, settings.skyBottom.g, settings.skyBottom.b, settings.skyBottom.a);
    glUniform4f(fullTop, settings.skyTop.r, settings.skyTop.g, settings.skyTop.b, settings.skyTop.a);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(1);
    (void)view;
}

// Draws `count` items from `first` in the order as instances of one mesh. They must share the
// first one's mesh and texture, as the mesh program's state is set once from it. DrawOutlines uses
// it too, one item at a time, and the mesh program must be current.
void GlRenderDevice::State::DrawBatch(const RenderView& view, std::size_t first, std::size_t count, bool outline,
                                      const OutlineStyle* style) {
    const RenderItem& head = view.items[order[first]];
    MeshGpu& gpu = MeshFor(*head.mesh);
    instances.clear();
    for (std::size_t i = first; i < first + count; ++i) {
        const RenderItem& item = view.items[order[i]];
        const float* m = glm::value_ptr(item.model);
        instances.insert(instances.end(), m, m + 16);
        // Normals need the inverse transpose to stay at right angles to a surface scaled unevenly:
        // a scale of 2 along x halves the x part of a normal. A model matrix with a zero scale has
        // no inverse.
        const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(item.model)));
        const float* nm = glm::value_ptr(n);
        instances.insert(instances.end(), nm, nm + 9);
        instances.insert(instances.end(), {item.tint.r, item.tint.g, item.tint.b, item.tint.a});
        instances.insert(instances.end(), {item.glow, 0.0f, 0.0f, 0.0f});
    }
    const GLintptr at = PushInstances(instances.data(), instances.size());
    glBindVertexArray(gpu.vao);
    // ES 3.0 draws have no first-instance argument, so the attribute pointers are moved to each
    // batch's offset instead.
    BindInstances(instanceVbo, at);
    glUniform1i(mesh.outline, outline ? 1 : 0);
    if (outline && style) {
        glUniform1f(mesh.outlineWidth, style->width);
        glUniform4f(mesh.outlineColor, style->color.r, style->color.g, style->color.b, style->color.a);
    }
    // The hull is a flat colour, so an outline draw skips the texture.
    const GLuint tex = outline ? 0 : TextureFor(head.texture);
    glUniform1i(mesh.textured, tex ? 1 : 0);
    if (tex) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, tex);
    }
    glDrawElementsInstanced(GL_TRIANGLES, gpu.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    Count(gpu.count / 3, count);
}

void GlRenderDevice::State::BindInstances(GLuint buffer, GLintptr at) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto stride = static_cast<GLsizei>(InstanceFloats * sizeof(float));
    auto ptr = [&](GLuint attribute, GLint size, int offsetFloats) {
        glVertexAttribPointer(
            attribute, size, GL_FLOAT, GL_FALSE, stride,
            Offset(static_cast<std::uintptr_t>(at) + static_cast<std::uintptr_t>(offsetFloats) * sizeof(float)));
    };
    // A matrix attribute takes one location per column: the model's four columns go to 6 to 9, and
    // the normal matrix's three to 10 to 12. Tint follows at float 25 and glow at 29.
    for (GLuint c = 0; c < 4; ++c)
        ptr(6 + c, 4, static_cast<int>(c) * 4);
    for (GLuint c = 0; c < 3; ++c)
        ptr(10 + c, 3, 16 + static_cast<int>(c) * 3);
    ptr(13, 4, 25);
    ptr(14, 4, 29);
}

// Joins the items of a range into one vertex and index list, already placed in the world, and
// draws it as a single instance through the identity attributes. The meshes may differ, but they
// must share texture, draw order and transparency. Triangles keep the order of the items, so
// sorted see-through ones still blend from back to front.
void GlRenderDevice::State::DrawMerged(const RenderView& view, std::size_t first, std::size_t count) {
    merged.clear();
    mergedIndices.clear();
    for (std::size_t k = first; k < first + count; ++k) {
        const RenderItem& item = view.items[order[k]];
        const Mesh& m = *item.mesh;
        // Indices count from the start of the joined list: after a first mesh of 24 vertices,
        // index 0 of the second becomes 24.
        const auto base = static_cast<std::uint32_t>(merged.size());
        const Mat4& model = item.model;
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        for (const Vertex& v : m.vertices) {
            GpuVertex& g = merged.emplace_back();
            const Vec3 p = Vec3(model * Vec4(v.position, 1.0f));
            const Vec3 n = normalMatrix * v.normal;
            // The tint is worked in here, because the one identity instance has a single tint for
            // the whole draw.
            const Vec4 c = v.color * item.tint;
            std::memcpy(g.position, &p, sizeof g.position);
            std::memcpy(g.normal, &n, sizeof g.normal);
            std::memcpy(g.color, &c, sizeof g.color);
            // As the instanced path does: a glow of 0..1 replaces the vertices', a negative one keeps them.
            g.glow = item.glow < 0 ? v.glow : item.glow;
            std::memcpy(g.uv, &v.uv, sizeof g.uv);
            std::memcpy(g.outlineNormal, &n, sizeof g.outlineNormal);
        }
        for (std::uint32_t index : m.indices)
            mergedIndices.push_back(base + index);
    }
    glBindVertexArray(mergedVao);
    glBindBuffer(GL_ARRAY_BUFFER, mergedVbo);
    // Replaces the whole storage at each draw, so an earlier merged draw still in progress keeps
    // its own data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(merged.size() * sizeof(GpuVertex)), merged.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mergedIndices.size() * sizeof(std::uint32_t)),
                 mergedIndices.data(), GL_STREAM_DRAW);
    glUniform1i(mesh.outline, 0);
    const GLuint tex = TextureFor(view.items[order[first]].texture);
    glUniform1i(mesh.textured, tex ? 1 : 0);
    if (tex) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, tex);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mergedIndices.size()), GL_UNSIGNED_INT, nullptr, 1);
    Count(static_cast<std::int64_t>(mergedIndices.size() / 3));
}

// Draws the outlines of the items in one range of the order, style by style, in two steps: a
// stencil mark for the silhouette, then the grown hull where the mark is missing. It changes
// blending, depth writes and the stencil state, so callers set the first two again before drawing
// on.
void GlRenderDevice::State::DrawOutlines(const RenderView& view, std::size_t begin, std::size_t end) {
    if (view.outlines.empty()) return;
    // Most of the state changes below are saved when nothing in the range has an outline; a
    // negative index means none.
    bool any = false;
    for (std::size_t i = begin; i < end && !any; ++i)
        any = view.items[order[i]].outline >= 0;
    if (!any) return;
    glUseProgram(meshProgram);
    glEnable(GL_STENCIL_TEST);
    for (std::size_t s = 0; s < view.outlines.size(); ++s) {
        const OutlineStyle& style = view.outlines[s];
        // Gives marks from 1 to 255, never the 0 that the stencil is cleared to: style 0 gets 1,
        // style 254 gets 255, and style 255 starts again at 1.
        const auto ref = static_cast<GLint>(s % 255 + 1);
        // Mark the silhouette of every part of this outline, hidden or not.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // Without the depth test the silhouette is marked even behind other objects, so the hull
        // never fills the inside of a partly hidden shape.
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        glStencilFunc(GL_ALWAYS, ref, 0xff);
        glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
        bool found = false;
        for (std::size_t i = begin; i < end; ++i) {
            if (view.items[order[i]].outline != static_cast<int>(s)) continue;
            found = true;
            DrawBatch(view, i, 1, false, nullptr);
        }
        if (!found) continue;
        // The grown hull, only outside the silhouette.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilFunc(GL_NOTEQUAL, ref, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glEnable(GL_BLEND);
        // In the Visible mode the hull is hidden by nearer objects. In other modes the depth test
        // stays off from the marking step, and the outline shows through them.
        if (style.mode == OutlineMode::Visible) glEnable(GL_DEPTH_TEST);
        for (std::size_t i = begin; i < end; ++i) {
            if (view.items[order[i]].outline == static_cast<int>(s)) DrawBatch(view, i, 1, true, &style);
        }
    }
    // A style with nothing to outline skips its second half: colour writes come back here, or
    // everything drawn after the outlines (the screens among it) would leave no mark.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
}

// Draws the blobs of one pass as instances of the quad, lying on surfaces that are already in the
// depth buffer. It leaves blending on and depth writes off.
void GlRenderDevice::State::DrawBlobs(const RenderView& view, bool top) {
    instances.clear();
    std::size_t count = 0;
    for (const BlobItem& b : view.blobs) {
        if (b.top != top) continue;
        const float* m = glm::value_ptr(b.model);
        instances.insert(instances.end(), m, m + 16);
        instances.insert(instances.end(), {b.halfSize.x, b.halfSize.y, b.softness, 0.0f});
        instances.insert(instances.end(), {b.color.r, b.color.g, b.color.b, b.color.a});
        ++count;
    }
    if (count == 0) return;
    glUseProgram(blobProgram);
    glUniformMatrix4fv(blobViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the quads slightly towards the viewer in depth, so that a shadow lying flat on the
    // ground does not flicker against it.
    glPolygonOffset(-1, -4);
    glBindVertexArray(quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, blobVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)), instances.data(),
                 GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(count));
    Count(2, count);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderDevice::State::DrawParticles(const RenderView& view, bool top) {
    particleData.clear();
    // The rows of the view matrix's rotation are the camera's axes in the world. The matrix is
    // indexed by column first, so the first row is read as [0][0], [1][0], [2][0].
    const Vec3 right(view.view[0][0], view.view[1][0], view.view[2][0]);
    const Vec3 up(view.view[0][1], view.view[1][1], view.view[2][1]);
    for (const ParticleQuad& p : view.particles) {
        if (p.top != top) continue;
        // Half the size each way from the centre: a particle of size 2 reaches 1 unit to each
        // side, facing the camera.
        const Vec3 r = right * (p.size * 0.5f);
        const Vec3 u = up * (p.size * 0.5f);
        const Vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u};
        for (int k : {0, 1, 2, 0, 2, 3}) {
            const Vec3& c = corners[k];
            particleData.insert(particleData.end(), {c.x, c.y, c.z, p.color.r, p.color.g, p.color.b, p.color.a});
        }
    }
    if (particleData.empty()) return;
    glUseProgram(colorProgram);
    glUniformMatrix4fv(colorViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleData.size() * sizeof(float)), particleData.data(),
                 GL_STREAM_DRAW);
    // Seven floats make a vertex and 21 a triangle, so one quad is 42 floats, 6 vertices and 2
    // triangles.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleData.size() / 7));
    Count(static_cast<std::int64_t>(particleData.size() / 21));
}

// Draws either the ordinary items of a view or its top ones. Sorted opaque items come first within
// a draw order, with outlines and blob shadows slipped in at BlobOrder or before the first
// see-through item. World lists and particles follow at the end.
void GlRenderDevice::State::DrawPass(const RenderView& view, bool top) {
    order.clear();
    for (std::size_t i = 0; i < view.items.size(); ++i) {
        if (view.items[i].top == top) order.push_back(static_cast<std::uint32_t>(i));
    }
    const auto& items = view.items;
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const RenderItem& x = items[a];
        const RenderItem& y = items[b];
        // Draw order outranks everything else, so a see-through item of order 2000 still comes
        // before an opaque one of 2100.
        if (x.drawOrder != y.drawOrder) return x.drawOrder < y.drawOrder;
        if (x.transparent != y.transparent) return !x.transparent;
        if (x.transparent) {
            // See-through items go from far to near, so that nearer ones blend over farther ones.
            // Equal depths fall back to the index, which keeps the order the same from frame to
            // frame.
            if (x.viewDepth != y.viewDepth) return x.viewDepth > y.viewDepth;
            return a < b;
        }
        // Opaque ones by texture, the small meshes that merge together, then by mesh for instancing.
        if (x.texture != y.texture) return std::less<const Texture*>()(x.texture, y.texture);
        if (Mergeable(x) != Mergeable(y)) return Mergeable(x);
        if (x.mesh != y.mesh) return std::less<const Mesh*>()(x.mesh, y.mesh);
        return a < b;
    });

    glUseProgram(meshProgram);
    glUniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform2f(mesh.viewport, viewportSize.x, viewportSize.y);
    glUniform1i(mesh.texture, 0);
    SetLight();
    bool blobsDrawn = false;
    std::size_t split = 0;
    std::size_t i = 0;
    while (i < order.size()) {
        const RenderItem& head = items[order[i]];
        // The order is sorted, so this triggers at the first item that must lie over the shadows.
        // Items before `i` get their outlines now, and `split` remembers where the rest begin.
        if (!blobsDrawn && (head.drawOrder >= BlobOrder || head.transparent)) {
            DrawOutlines(view, 0, i);
            DrawBlobs(view, top);
            blobsDrawn = true;
            split = i;
            // The blob draw switches programs. The mesh uniforms set above are kept by their
            // program, so making it current again is enough.
            glUseProgram(meshProgram);
        }
        std::size_t n = 1;
        bool merge = false;
        if (Mergeable(head)) {
            // Small meshes of one texture and order go out as one draw, in the sorted order.
            while (i + n < order.size()) {
                const RenderItem& next = items[order[i + n]];
                if (!Mergeable(next) || next.transparent != head.transparent || next.texture != head.texture ||
                    next.drawOrder != head.drawOrder) {
                    break;
                }
                ++n;
            }
            // A lone small mesh is not rebuilt on the CPU: it goes through DrawBatch with its
            // cached buffers.
            merge = n > 1;
        } else if (!head.transparent) {
            while (i + n < order.size()) {
                const RenderItem& next = items[order[i + n]];
                if (next.transparent || next.mesh != head.mesh || next.texture != head.texture ||
                    next.drawOrder != head.drawOrder) {
                    break;
                }
                ++n;
            }
        }
        // Set again for each draw, because outlines, blobs and earlier batches may have left other
        // depth and blend states behind.
        glEnable(GL_DEPTH_TEST);
        if (head.transparent) {
            // Only the near side of a see-through mesh, so that it is blended once.
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
            glEnable(GL_CULL_FACE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        if (merge) {
            DrawMerged(view, i, n);
        } else {
            DrawBatch(view, i, n, false, nullptr);
        }
        glDisable(GL_CULL_FACE);
        i += n;
    }
    if (!blobsDrawn) {
        DrawOutlines(view, 0, order.size());
        DrawBlobs(view, top);
    } else {
        DrawOutlines(view, split, order.size());
    }
    // World lists belong to the ordinary pass. They come after the meshes, whose depth can hide
    // them, and before the particles.
    if (!top) {
        const Mat4 vp = viewProjection;
        for (const DrawList2D* list : view.worldLists)
            DrawList(*list, vp * list->worldMatrix, true);
    }
    DrawParticles(view, top);
    // Depth writes come back on for what follows; a depth clear has no effect while they are off.
    glDepthMask(GL_TRUE);
}

// Draws one list of 2D commands with a given transform, in the order of the commands. A world list
// is tested against the scene's depth without writing to it. An overlay list ignores depth and is
// the kind that uses clip boxes and the screen mask.
void GlRenderDevice::State::DrawList(const DrawList2D& list, const Mat4& transform, bool world) {
    if (list.indices.empty() || list.commands.empty()) return;
    glUseProgram(program2D);
    glUniformMatrix4fv(u2Transform, 1, GL_FALSE, glm::value_ptr(transform));
    glUniform1i(u2Texture, 0);
    glEnable(GL_BLEND);
    if (world) {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glBindVertexArray(vao2D);
    glBindBuffer(GL_ARRAY_BUFFER, vbo2D);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex2D)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    if (!world && settings.globals) {
        const Vec4 position = settings.globals->GetVector(shader_names::MaskPosition, Vec4(2, 2, 0, 0));
        const float size = settings.globals->GetFloat(shader_names::MaskSize, 0);
        // Mask values are fractions of the screen, with the radius measured by height: on 1280 by
        // 720, a position of (0.5, 0.5) and a size of 0.25 give the centre (640, 360) and a radius
        // of 180. Without a mask set, the defaults give radius 0 and a centre off the screen.
        glUniform2f(u2MaskCenter, position.x * static_cast<float>(width), position.y * static_cast<float>(height));
        glUniform1f(u2MaskRadius, size * static_cast<float>(height));
    }
    for (const DrawCommand2D& c : list.commands) {
        if (c.indexCount == 0) continue;
        // World lists leave the scissor alone, since DrawView has it set to the view's own
        // rectangle. For overlays it is switched per command, so one command's clip does not reach
        // the next.
        if (c.clip && !world) {
            glEnable(GL_SCISSOR_TEST);
            // A negative width or height is an error in GL, so both are held at 0, which clips
            // everything away.
            glScissor(static_cast<GLint>(std::floor(c.clipRect.x)), static_cast<GLint>(std::floor(c.clipRect.y)),
                      static_cast<GLsizei>(std::ceil(std::max(c.clipRect.width, 0.0f))),
                      static_cast<GLsizei>(std::ceil(std::max(c.clipRect.height, 0.0f))));
        } else if (!world) {
            glDisable(GL_SCISSOR_TEST);
        }
        const GLuint tex = TextureFor(c.texture);
        glUniform1i(u2Kind, static_cast<GLint>(c.shader));
        glUniform1i(u2Textured, tex ? 1 : 0);
        // A render texture already holds colours multiplied by alpha, because it was drawn with
        // this device's blending, so it counts as premultiplied whatever its own flag says.
        glUniform1i(u2Premultiplied, c.texture && (c.texture->premultiplied || c.texture->renderTarget) ? 1 : 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, tex);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       Offset(static_cast<std::uintptr_t>(c.firstIndex) * sizeof(std::uint32_t)));
        Count(c.indexCount / 3);
    }
    if (!world) glDisable(GL_SCISSOR_TEST);
}

GlRenderDevice::GlRenderDevice()
    : _state(std::make_unique<State>()) {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) throw GlUnavailable("no OpenGL ES context is current: the renderer cannot start");
    GLint major = 0;
    // A context older than version 3 does not know this query and reports an error, which the next
    // check treats as too old.
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (glGetError() != GL_NO_ERROR || major < 3) {
        throw GlUnavailable(std::string("OpenGL ES 3.0 is needed, the context offers ") + version);
    }
    try {
        _state->Build();
    } catch (...) {
        // The destructor does not run when a constructor throws, so whatever Build had made is
        // deleted here before the error goes on.
        _state->Release();
        throw;
    }
}

GlRenderDevice::~GlRenderDevice() { _state->Release(); }

RenderStats GlRenderDevice::LastFrameStats() const { return _state->lastStats; }

// Starts a frame: sizes the screen target, resets the counters and sets the GL state that the draw
// functions rely on. Winding, culled side, blend function and depth function are set nowhere else
// here.
void GlRenderDevice::BeginFrame(int width, int height, const FrameSettings& settings) {
    State& s = *_state;
    s.settings = settings;
    // A minimised window can report a size of 0, which would make an incomplete framebuffer, so
    // the target is at least 1 by 1.
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
    s.screen.Ensure(s.width, s.height, Texture::RenderFormat::Rgba8);
    s.stats = {};
    // A sweep every 120 frames is enough, as a freed object's GPU copy does no harm while it
    // waits: a reused address is caught by the lifetime check.
    if (++s.frame % 120 == 0) s.CollectGarbage();
    glFrontFace(GL_CW);
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Blending for colours already multiplied by alpha: half-transparent white arrives as 0.5 in
    // each channel and is added to half of what lies below.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, s.screen.msaaFbo);
    glViewport(0, 0, s.width, s.height);
    glDisable(GL_SCISSOR_TEST);
    // Clears obey the write masks, and the previous frame may have ended with some of them off, so
    // they are opened before the clear.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xff);
    glClearColor(0, 0, 0, 1);
    glClearDepthf(1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlRenderDevice::DrawView(const RenderView& view) {
    State& s = *_state;
    // The target is fetched before its framebuffer is bound, because building a new one binds
    // framebuffers of its own.
    Target& target = view.target ? s.TargetFor(*view.target) : s.screen;
    glBindFramebuffer(GL_FRAMEBUFFER, target.msaaFbo);
    const auto x = static_cast<GLint>(std::lround(view.viewport.x));
    const auto y = static_cast<GLint>(std::lround(view.viewport.y));
    const auto w = static_cast<GLsizei>(std::max(1L, std::lround(view.viewport.width)));
    const auto h = static_cast<GLsizei>(std::max(1L, std::lround(view.viewport.height)));
    glViewport(x, y, w, h);
    // A clear ignores the viewport but obeys the scissor, so this keeps a view that fills part of
    // the screen from wiping the rest.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    s.viewProjection = view.projection * view.view;
    s.viewportSize = Vec2(static_cast<float>(w), static_cast<float>(h));
    switch (view.clear) {
    case ClearMode::Sky:
        // Colour is left alone here because the sky is painted over it; depth and stencil still
        // need clearing for the scene.
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        s.DrawSky(view);
        break;
    case ClearMode::SolidColor:
        glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
    case ClearMode::DepthOnly:
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
    case ClearMode::Nothing:
        break;
    }
    s.DrawPass(view, false);
    // The second pass costs another clear, so it is made only if some item, blob or particle asks
    // for it.
    bool anyTop = false;
    for (const RenderItem& item : view.items)
        anyTop = anyTop || item.top;
    for (const BlobItem& b : view.blobs)
        anyTop = anyTop || b.top;
    for (const ParticleQuad& p : view.particles)
        anyTop = anyTop || p.top;
    if (anyTop) {
        glDepthMask(GL_TRUE);
        // With depth cleared again, top items are hidden by one another but not by the ordinary
        // scene. Clearing the stencil also removes the marks of the first pass's outlines.
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        s.DrawPass(view, true);
    }
    glDisable(GL_SCISSOR_TEST);
    // A render texture is resolved as soon as its view ends, so later draws can sample it. The
    // screen waits for EndFrame, since more views and the overlay may follow.
    if (view.target) target.Resolve();
}

void GlRenderDevice::DrawOverlay(const std::vector<const DrawList2D*>& lists) {
    State& s = *_state;
    glBindFramebuffer(GL_FRAMEBUFFER, s.screen.msaaFbo);
    glViewport(0, 0, s.width, s.height);
    // Maps pixels to the screen with (0, 0) at the bottom left: on 1280 by 720, (640, 360) lands
    // in the centre. Lists are drawn in the given order, later ones on top.
    const Mat4 pixels = glm::ortho(0.0f, static_cast<float>(s.width), 0.0f, static_cast<float>(s.height), -1.0f, 1.0f);
    for (const DrawList2D* list : lists)
        s.DrawList(*list, pixels, false);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderDevice::EndFrame() {
    State& s = *_state;
    s.screen.Resolve();
    s.haveFrame = true;
    s.lastStats = s.stats;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A context without a window has no default framebuffer to draw to. The copy is then skipped,
    // while the resolved picture can still be had through ReadPixels.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glViewport(0, 0, s.width, s.height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glUseProgram(s.fullProgram);
        glUniform1i(s.fullMode, 1);
        glUniform1i(s.fullTexture, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, s.screen.texture);
        glBindVertexArray(s.emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindVertexArray(0);
}

// Gives the last finished frame as RGBA bytes, top row first, or false before the first one. It
// reads the resolved texture, since multisampled pixels cannot be read directly.
bool GlRenderDevice::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    State& s = *_state;
    if (!s.haveFrame) return false;
    width = s.screen.width;
    height = s.screen.height;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    rgba.resize(row * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.screen.resolveFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL delivers the bottom row first, so rows are swapped from the outside in. With a height of
    // 5, rows 0 and 4 and rows 1 and 3 change places and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)),
                         rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y + 1)),
                         rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)));
    }
    return true;
}

} // namespace engine
