/*
 * Draws meshes, full-target passes and 2D lists through OpenGL ES 3 into an offscreen frame or a
 * render texture, then copies that frame to the window. Buffers, textures and programs are made at
 * their first draw, attached to the mesh, texture or shader they mirror, and tied to the device by
 * a weak token. A frame runs BeginFrame, then targets, cameras and draws, then EndScreenCameras,
 * overlays and Present. Cached bindings and state skip repeated GL calls, so code that calls GL
 * directly must update or invalidate the matching cache. A muted device draws nothing but still
 * stamps programs as used.
 */
#include "platform/render/GlDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/base/Log.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

namespace tb {

namespace {

using Token = std::weak_ptr<int>;

// Texture unit kept for the shadow map; materials use the units below it.
constexpr int kShadowUnit = 15;
// A frame that the driver has not finished in a second is stuck; the next goes on regardless.
constexpr GLuint64 kFrameWaitNanoseconds = 1'000'000'000;

// Vertex input locations every shader can rely on (see Shader.h).
enum Attribute : GLuint { kPosition = 0, kNormal = 1, kTangent = 2, kUV = 3, kUV2 = 4, kColor = 5 };

// The device's copy of a mesh, attached to the mesh by PrepareMesh. The vertex array records the
// attribute layout and the index buffer, so binding `vao` is enough to draw.
struct GlMesh : MeshGpuData {
    Token owner;
    GLuint vao = 0;
    GLuint buffers[7] = {};  // one per array, in MeshArray bit order
    // Byte size last allocated for each buffer. An upload of the same size reuses the storage; 0
    // (nothing yet, or an array left out) makes the next upload allocate.
    size_t sizes[7] = {};
    ~GlMesh() override {
        // An expired token means the device has been destroyed. The names may then mean nothing,
        // or belong to another context that is current now, so no GL call is made.
        if (owner.expired()) return;
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(7, buffers);
    }
};

// The device's copy of a texture. For a render texture it also holds the framebuffer that draws
// into it and, if depth was asked for, a depth renderbuffer; for other textures both stay 0.
// TextureId compares the stored versions with the texture's own to decide what to send.
struct GlTexture : TextureGpuData {
    Token owner;
    GLuint texture = 0;
    GLuint fbo = 0;
    GLuint depth = 0;
    // 0 means that no content has been sent yet, which rules out a partial upload and a mip chain.
    uint32_t contentVersion = 0;
    uint32_t samplerVersion = 0;
    // The content version the mip chain was made from (0: none).
    uint32_t mipVersion = 0;
    // The storage glTexImage2D made, which a partial upload may write into.
    int width = 0, height = 0;
    // A Texture::Format as an int; -1 matches no format, so the first upload allocates storage.
    int format = -1;
    bool complete = true;
    ~GlTexture() override {
        if (owner.expired()) return;
        glDeleteTextures(1, &texture);
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (depth) glDeleteRenderbuffers(1, &depth);
    }
};

// The three arguments glTexImage2D needs for one format: how the driver stores it, and the layout
// and component type of the pixels passed in.
struct FormatInfo {
    GLenum internal, format, type;
};

// The 16-bit float formats are described with GL_FLOAT, so their pixels are passed as 32-bit
// floats and the driver converts them to halves. TextureId's byte count depends on this: it takes
// sizeof(float) per channel for float formats, not 2. Formats without a case use four 8-bit
// channels.
FormatInfo Info(Texture::Format f) {
    switch (f) {
        case Texture::Format::R8:
            return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        case Texture::Format::RGBA16F:
            return {GL_RGBA16F, GL_RGBA, GL_FLOAT};
        case Texture::Format::RG16F:
            return {GL_RG16F, GL_RG, GL_FLOAT};
        case Texture::Format::R16F:
            return {GL_R16F, GL_RED, GL_FLOAT};
        case Texture::Format::RGBA32F:
            return {GL_RGBA32F, GL_RGBA, GL_FLOAT};
        default:
            return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

// Takes an int because the state cache keeps blend factors as ints, with -1 for unknown. The
// switch has no default, so a compiler that warns about unhandled enumerators can point out a
// factor added later.
GLenum Factor(int f) {
    switch (static_cast<BlendFactor>(f)) {
        case BlendFactor::Zero:
            return GL_ZERO;
        case BlendFactor::One:
            return GL_ONE;
        case BlendFactor::DstColor:
            return GL_DST_COLOR;
        case BlendFactor::SrcColor:
            return GL_SRC_COLOR;
        case BlendFactor::OneMinusDstColor:
            return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha:
            return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstAlpha:
            return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::SrcAlphaSaturate:
            return GL_SRC_ALPHA_SATURATE;
        case BlendFactor::OneMinusSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
    }
    // Reached only by a number that is no enumerator handled above.
    return GL_ONE;
}

// Adds the instancing define, and a version header where the source has none. GLSL wants #version
// ahead of everything else, so the define goes after that line: "#version 300 es", "void main..."
// becomes "#version 300 es", "#define TB_INSTANCED 1", "void main...".
std::string WithPrelude(const std::string& src, bool instanced) {
    const std::string define = instanced ? "#define TB_INSTANCED 1\n" : "";
    const size_t first = src.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && src.compare(first, 8, "#version") == 0) {
        const size_t eol = src.find('\n', first);
        // A version line with no newline has no code after it, so there is nothing for the define
        // to affect.
        if (eol == std::string::npos) return src;
        return src.substr(0, eol + 1) + define + src.substr(eol + 1);
    }
    // Fragment shaders have no default precision for float, and sampler2D defaults to lowp, so the
    // header sets both. A source with its own #version line has to declare its own precisions.
    return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n" +
           define + src;
}

// Returns a shader object the caller must delete, or 0 after deleting it here. On failure the
// driver's message is appended to `log` with the stage's name, so one string can collect the
// errors of both stages.
GLuint Compile(GLenum stage, const std::string& src, std::string& log, bool instanced) {
    const GLuint s = glCreateShader(stage);
    const std::string full = WithPrelude(src, instanced);
    const char* text = full.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The reported length includes the terminating NUL and is 0 when there is no message. At
        // least one byte is kept so that c_str() below ends at a terminator and drops the padding.
        std::string info(static_cast<size_t>(std::max(len, 1)), '\0');
        glGetShaderInfoLog(s, len, nullptr, info.data());
        log += (stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + std::string(info.c_str());
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// The inverse transpose of the upper 3×3, up to a positive scale (shaders normalise).
void NormalMatrix(const Matrix4x4& m, float out[9], bool& mirrored) {
    const float a = m(0, 0), b = m(0, 1), c = m(0, 2);
    const float d = m(1, 0), e = m(1, 1), f = m(1, 2);
    const float g = m(2, 0), h = m(2, 1), i = m(2, 2);
    // Cofactors are the determinant times the inverse transpose, so no division is needed and a
    // flattened object (determinant 0) gives no infinities. A scale of (2, 1, 1) gives the
    // diagonal (1, 2, 2), which points the same way as the exact (0.5, 1, 1) once normalised.
    const float c00 = e * i - f * h, c01 = f * g - d * i, c02 = d * h - e * g;
    const float c10 = c * h - b * i, c11 = a * i - c * g, c12 = b * g - a * h;
    const float c20 = b * f - c * e, c21 = c * d - a * f, c22 = a * e - b * d;
    const float det = a * c00 + b * c01 + c * c02;
    // A negative determinant means the matrix turns the object inside out, and would also flip
    // every normal. A scale of (-1, 1, 1) has cofactors (1, -1, -1) and determinant -1;
    // multiplying by -1 gives the right (-1, 1, 1). ApplyState needs the same flag to reverse the
    // winding.
    mirrored = det < 0.0f;
    const float s = mirrored ? -1.0f : 1.0f;
    // Column-major: column j holds row j of the cofactor matrix transposed back, i.e. cofactors of column j.
    out[0] = c00 * s;
    out[1] = c10 * s;
    out[2] = c20 * s;
    out[3] = c01 * s;
    out[4] = c11 * s;
    out[5] = c21 * s;
    out[6] = c02 * s;
    out[7] = c12 * s;
    out[8] = c22 * s;
}

}  // namespace

// One linked program for one pass of a shader, in its plain or its instanced variant. Uniform
// values stay in a GL program between draws, so this also remembers which camera, material and
// frame they were last set for, and the device sends them again only when those change.
struct GlDevice::Program : ShaderGpuData {
    // An active uniform fed from material properties. `unit` is the texture unit of a sampler and
    // -1 for other values; `texelSize` is the location of the sampler's matching "_TexelSize"
    // uniform, or -1 if the shader has none.
    struct Slot {
        GLint location;
        GLenum type;
        int propertyId;
        int unit;
        GLint texelSize;
    };
    Token owner;
    // Valid only while `owner` is alive, which is why the destructor checks the token before it
    // touches the device.
    GlDevice* device = nullptr;
    GLuint id = 0;
    // Kept after a failed compile or link so that UseProgram returns null at once instead of
    // compiling the same source at every draw.
    bool failed = false;
    // Released by ReleaseIdle: the slot compiles afresh at its next draw.
    bool released = false;
    // The frame stamp of the last draw, real or muted; ReleaseIdle measures idleness from it.
    uint32_t lastUsed = 0;
    // Locations of the built-in uniforms. -1 means the shader does not use that one, and its
    // upload is skipped.
    GLint objectToWorld = -1, normalMatrix = -1, uvRect = -1, rendererColor = -1;
    GLint matV = -1, matP = -1, matVP = -1, cameraPos = -1, screenParams = -1;
    GLint lightDir = -1, lightColor = -1, ambientSky = -1, ambientGround = -1, time = -1, fogColor = -1,
          fogParams = -1;
    GLint worldToShadow = -1, shadowParams = -1;
    std::vector<Slot> slots;
    // The device's camera stamp when the camera uniforms were last sent. SetCamera raises the
    // device's stamp, so a mismatch means this program still holds an earlier camera.
    uint32_t cameraStamp = 0;
    // Compared by address and never dereferenced here, so it need not keep the material alive. The
    // version, override and frame below must match as well before BindMaterial skips the values.
    const Material* lastMaterial = nullptr;
    uint32_t lastMaterialVersion = 0;
    const Texture* lastOverride = nullptr;
    uint32_t lastFrame = 0;
    ~Program() override {
        if (owner.expired()) return;
        if (id) glDeleteProgram(id);
        // Finds nothing when ReleaseIdle has already taken the program off the list.
        std::erase(device->programs_, this);
    }
};

// Needs the GL context to be current on the calling thread; without one glGetString returns null
// and so does this. The version must read like "OpenGL ES 3.2", which parses as major 3; a desktop
// string such as "4.6.0" lacks the prefix and is refused.
std::unique_ptr<GlDevice> GlDevice::CreateForCurrentContext(int msaaSamples) {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) return nullptr;
    int major = 0;
    if (std::sscanf(version, "OpenGL ES %d", &major) != 1 || major < 3) {
        LogWarning("GlDevice: '", version, "' is not OpenGL ES 3");
        return nullptr;
    }
    LogInfo("GlDevice: ", version, " on ", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return std::unique_ptr<GlDevice>(new GlDevice(msaaSamples));
}

// Makes the token that ties meshes, textures and programs to this device, then sets up the state
// that lasts for the device's life. The sample count is clamped to what the driver offers: 8 asked
// for where the limit is 4 gives 4, and 1 means no multisampling.
GlDevice::GlDevice(int msaaSamples) : alive_(std::make_shared<int>(0)) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples_ = std::clamp(msaaSamples, 1, std::max(1, static_cast<int>(maxSamples)));
    // Pixel rows are passed without padding. GL's default alignment of 4 would read a row of three
    // R8 pixels as four bytes and skew the image.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Meshes missing an array read these constants instead.
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
    // These constants belong to the context and not to a vertex array, so setting them once here
    // serves all meshes.
    glVertexAttrib4f(kNormal, 0, 0, -1, 0);
    glVertexAttrib4f(kTangent, 1, 0, 0, 1);
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glGenBuffers(1, &uiIbo_);
    // The vertex array must be bound first: it records the index buffer binding and the attribute
    // pointers that follow, and DrawList relies on finding them there.
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
    // 2D vertices use locations 0, 1 and 2 for position, uv and colour, which is not the mesh
    // layout in Attribute.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE normalises the four bytes, so 255 arrives in the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    glBindVertexArray(0);
    currentVao_ = 0;
    // A sampler2DShadow must always see a depth texture; a 1 × 1 one stands in until a light asks.
    CreateShadowTexture(1);
}

// Gives the shadow map new storage of `size` × `size` under the same texture name. The texture
// stays bound to kShadowUnit, which materials never use, so programs that sample it need no
// binding at draw time. The constructor and ReleaseIdle ask for size 1, BeginShadowPass for the
// real size.
void GlDevice::CreateShadowTexture(int size) {
    if (!shadowTexture_) glGenTextures(1, &shadowTexture_);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a sampler2DShadow lookup returns the result of "reference <= stored
    // depth", not the depth itself; linear filtering then blends neighbouring results and softens
    // the shadow's edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
    shadowSize_ = size;
    if (!shadowFbo_) glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    // The framebuffer has no colour attachment, so drawing to and reading from colour are switched
    // off for it.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    // Larger maps are not cleared here, because BeginShadowPass clears the map before its casters
    // are drawn.
    if (size == 1) {
        // Depth 1 everywhere: nothing is in shadow.
        glDepthMask(GL_TRUE);
        glClearDepthf(1.0f);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // The binding and the depth mask were changed without going through the caches, so both are
    // marked unknown and the next user sets them again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    boundFbo_ = ~0u;
    depthWriteState_ = -1;
}

// Links one of the device's own programs, the shadow pass or the final copy, which belong to no
// Shader. Returns 0 when either stage or the link fails; callers test for that. The caller owns
// the program.
unsigned GlDevice::LinkInternal(const char* vertexSource, const char* fragmentSource) {
    std::string log;
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log, false);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, log, false);
    GLuint program = 0;
    if (vs && fs) {
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        // Must come before the link. Location 0 is where PrepareMesh puts positions, so the shadow
        // program can draw from a mesh's ordinary vertex array.
        glBindAttribLocation(program, 0, "in_Position");
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            glDeleteProgram(program);
            program = 0;
        }
    }
    // A linked program no longer needs its shader objects, so they are deleted whether or not the
    // link worked.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!program && !log.empty())
        LogOnce(Str("GlDevice.internal:", log), LogLevel::Error, Str("GlDevice: ", log));
    return program;
}

// Binds the shadow map and sets the program and state that DrawShadowCaster counts on. False means
// there is no pass and no caster should be drawn. After true, EndShadowPass must follow, and the
// caller must set its own target and viewport again, since both now belong to the map.
bool GlDevice::BeginShadowPass(int size, const Matrix4x4& lightViewProjection) {
    if (Muted()) {
        // The map serves only the muted camera's draws; it is kept for the next drawn frame.
        shadowLastUsed_ = frameStamp_;
        return false;
    }
    if (!shadowProgram_) {
        shadowProgram_ = LinkInternal(R"(
layout(location = 0) in vec3 in_Position;
uniform mat4 tb_ShadowMVP;
void main() { gl_Position = tb_ShadowMVP * vec4(in_Position, 1.0); }
)",
                                      "void main() {}\n");
        if (!shadowProgram_) {
            LogOnce("GlDevice.shadow", LogLevel::Warning,
                    "GlDevice: no shadow program; drawing without shadows");
            return false;
        }
        shadowMvpLocation_ = glGetUniformLocation(shadowProgram_, "tb_ShadowMVP");
    }
    // Storage is remade only when the size changes, so a light that keeps its resolution reuses
    // the map from frame to frame.
    if (shadowSize_ != size) CreateShadowTexture(size);
    shadowLastUsed_ = frameStamp_;
    shadowViewProjection_ = lightViewProjection;
    BindFramebuffer(shadowFbo_);
    glViewport(0, 0, size, size);
    // Depth writes must be on before the clear, because glClear respects the depth mask. Culling
    // is off so that both sides of a surface cast, and the blend factors have no effect while
    // blending is off.
    ApplyState(false, 1, 0, true, true, static_cast<int>(CullMode::Off), false);
    glClearDepthf(1.0f);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Slope-scaled offset keeps lit surfaces from shadowing themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    // This program does not go through UseProgram, so the cache is updated by hand; otherwise the
    // next material could be drawn with the shadow program still in use.
    glUseProgram(shadowProgram_);
    currentProgram_ = shadowProgram_;
    return true;
}

// Writes one mesh range into the shadow map with the matrix given to BeginShadowPass; it must be
// called between that and EndShadowPass. Only positions matter here, so no material is bound.
void GlDevice::DrawShadowCaster(const Mesh& mesh, int subMesh, const Matrix4x4& objectToWorld) {
    const SubMeshDescriptor range = mesh.GetSubMesh(subMesh);
    // Fewer than three indices make no triangle.
    if (range.indexCount < 3 || mesh.Vertices().empty() || !shadowProgram_) return;
    PrepareMesh(mesh);
    const Matrix4x4 mvp = shadowViewProjection_ * objectToWorld;
    glUniformMatrix4fv(shadowMvpLocation_, 1, GL_FALSE, mvp.Data());
    // With an index buffer bound, the last argument is a byte offset and not a pointer: a range
    // starting at index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(range.indexStart) * sizeof(uint32_t)));
}

// ApplyState does not track polygon offset, so it has to be switched off here; left on, it would
// push the depth of all later draws away from the camera.
void GlDevice::EndShadowPass() {
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Needs the device's context to be current. Meshes, textures and shaders may outlive the device;
// what is attached to them is not deleted here.
GlDevice::~GlDevice() {
    for (void* fence : frameFences_) {
        if (fence) glDeleteSync(static_cast<GLsync>(fence));
    }
    DeleteScreenTargets();
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteVertexArrays(1, &uiVao_);
    glDeleteBuffers(1, &uiVbo_);
    glDeleteBuffers(1, &uiIbo_);
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    glDeleteTextures(1, &shadowTexture_);
    glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowProgram_) glDeleteProgram(shadowProgram_);
    if (presentProgram_) glDeleteProgram(presentProgram_);
    // From here on the tokens held by meshes, textures and programs are expired, so their
    // destructors make no GL calls and do not reach for this device.
    alive_.reset();
}

// Can be called before the targets exist, since GL ignores the name 0 in its delete calls. The
// multisampled buffers go too, because they have to match the frame's size.
void GlDevice::DeleteScreenTargets() {
    DeleteMultisampleTarget();
    glDeleteFramebuffers(1, &frameFbo_);
    glDeleteRenderbuffers(1, &frameDepth_);
    glDeleteTextures(1, &frameColor_);
    frameFbo_ = frameDepth_ = frameColor_ = 0;
    // Deleting the bound framebuffer makes GL fall back to 0, and a new one may get the same
    // number; the cache must not take it for the one already bound.
    boundFbo_ = ~0u;
}

// Turns the multisampled flag off along with the buffers, so that ResolveScreen does not try to
// read from a deleted framebuffer.
void GlDevice::DeleteMultisampleTarget() {
    if (!msaaFbo_) return;
    GLuint rbos[2] = {msaaColor_, msaaDepth_};
    glDeleteFramebuffers(1, &msaaFbo_);
    glDeleteRenderbuffers(2, rbos);
    msaaFbo_ = msaaColor_ = msaaDepth_ = 0;
    screenMultisampled_ = false;
    boundFbo_ = ~0u;
}

// Replaces the offscreen frame that screen cameras and overlays are drawn into; its earlier
// picture is lost. Colour is a texture because Present samples it, while depth is never sampled
// and can be a renderbuffer.
void GlDevice::CreateScreenTargets(int width, int height) {
    DeleteScreenTargets();
    screenW_ = width;
    screenH_ = height;
    glGenTextures(1, &frameColor_);
    glBindTexture(GL_TEXTURE_2D, frameColor_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The new texture was bound without the cache. No texture has the name 0, so the next material
    // using this unit binds its own.
    boundTextures_[0] = 0;
    glGenFramebuffers(1, &frameFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameColor_, 0);
    glGenRenderbuffers(1, &frameDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, frameDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, frameDepth_);
    boundFbo_ = ~0u;
}

// Makes the multisampled colour and depth buffers at their first use, at the size of the frame.
// False means drawing goes straight to the single-sampled frame: no multisampling was asked for,
// there is no frame size yet, or the driver refused.
bool GlDevice::EnsureMultisampleTarget() {
    if (msaaFbo_) return true;
    if (samples_ <= 1 || screenW_ <= 0 || screenH_ <= 0) return false;
    glGenRenderbuffers(1, &msaaColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, screenW_, screenH_);
    glGenRenderbuffers(1, &msaaDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, screenW_, screenH_);
    glGenFramebuffers(1, &msaaFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    boundFbo_ = ~0u;
    if (complete) return true;
    LogWarning("GlDevice: no multisampled screen target; drawing without antialiasing");
    DeleteMultisampleTarget();
    // Remembers the refusal, so that the first test above ends later calls without another attempt
    // or another warning.
    samples_ = 1;
    return false;
}

// Chooses whether screen drawing goes to the multisampled buffers. It binds nothing itself;
// SetTarget picks the framebuffer afterwards. The use is stamped even when muted, which keeps
// ReleaseIdle from dropping buffers that will be wanted again.
void GlDevice::SetScreenMultisampled(bool on) {
    if (on) msaaLastUsed_ = frameStamp_;
    // A muted frame draws nothing there, so it needs no buffers; they stay if they exist.
    screenMultisampled_ = on && !screenMuted_ && EnsureMultisampleTarget();
}

// Ends multisampled drawing for the frame: the samples are resolved into the plain frame, and what
// follows, such as the overlay lists, is drawn there. The resolve has to come before the flag is
// cleared, because ResolveScreen returns at once without it.
void GlDevice::EndScreenCameras() {
    if (!screenMultisampled_) return;
    ResolveScreen();
    screenMultisampled_ = false;
    if (targetIsScreen_) BindFramebuffer(frameFbo_);
}

// Starts a frame: limits how far the driver may lag, fits the offscreen frame to the size and
// forgets cached state. It must run before the frame's draws, as they need the frame's targets,
// and the new stamp is what idle times and the instance buffer are measured by.
void GlDevice::BeginFrame(int screenWidth, int screenHeight) {
    ++frameStamp_;
    // At most two frames in flight. Nothing else makes us wait for the driver when no frame is
    // swapped (headless runs, render-texture passes): a software rasteriser that falls behind on
    // a loaded machine then kept every queued frame's commands and what they use (the tour
    // drawing every frame peaked at 470-540 MB, 177 MB with this).
    void*& slot = frameFences_[frameStamp_ % frameFences_.size()];
    // With two slots, frame 5 takes slot 1 and waits on the fence placed at the start of frame 3.
    // That fence covers the commands up to the end of frame 2, so frames 3 and 4 may still be in
    // progress.
    if (slot) {
        auto* fence = static_cast<GLsync>(slot);
        // The flush bit sends the commands ahead of the fence to the driver; without it a wait
        // could be for work that was never submitted.
        glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitNanoseconds);
        glDeleteSync(fence);
    }
    slot = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    screenWidth = std::max(1, screenWidth);
    screenHeight = std::max(1, screenHeight);
    // Sizes were raised to at least 1 above, since GL cannot make a complete framebuffer of size
    // 0.
    if (screenWidth != screenW_ || screenHeight != screenH_ || !frameFbo_)
        CreateScreenTargets(screenWidth, screenHeight);
    // Another user of the context (or a test) may have changed state behind our back.
    currentProgram_ = ~0u;
    glUseProgram(0);
    // -1 equals none of the values ApplyState compares with, so the next draw sends all of its
    // state.
    blendState_ = srcState_ = dstState_ = depthTestState_ = depthWriteState_ = cullState_ = frontState_ = -1;
    scissorState_ = -1;
    boundTextures_.fill(~0u);
}

// Skips the bind when `fbo` is already bound. ~0u in boundFbo_ stands for unknown, so code that
// calls glBindFramebuffer directly must either store what it bound or set ~0u.
void GlDevice::BindFramebuffer(unsigned fbo) {
    if (fbo == boundFbo_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    boundFbo_ = fbo;
}

// Null selects the screen's frame, anything else the render texture's framebuffer, whose storage
// is made here if needed. The viewport is not changed, so a target of another size needs
// SetViewport as well. `targetIsScreen_` is kept for the reads, resolves and full-target passes
// that depend on it.
void GlDevice::SetTarget(const RenderTexture* target) {
    targetIsScreen_ = target == nullptr;
    if (!target) {
        BindFramebuffer(ScreenFramebuffer());
        return;
    }
    BindFramebuffer(TargetFramebuffer(*target));
}

void GlDevice::SetViewport(int x, int y, int width, int height) {
    glViewport(x, y, width, height);
}

// Clears the whole target, not just the viewport: glClear ignores the viewport and obeys only the
// scissor, which is turned off here.
void GlDevice::Clear(bool color, bool depth, Color c) {
    if (Muted()) return;
    GLbitfield bits = 0;
    if (color) {
        glClearColor(c.r, c.g, c.b, c.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        // glClear leaves depth alone while the depth mask is off, as it is after a transparent or
        // 2D draw.
        if (depthWriteState_ != 1) {
            glDepthMask(GL_TRUE);
            depthWriteState_ = 1;
        }
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (scissorState_ != 0) {
        glDisable(GL_SCISSOR_TEST);
        scissorState_ = 0;
    }
    if (bits) glClear(bits);
}

// Only stores the values and raises the stamp. Each program takes them at its next use in
// UseProgram, so programs that do not draw for this camera cost nothing.
void GlDevice::SetCamera(const CameraUniforms& camera) {
    camera_ = camera;
    ++cameraStamp_;
}

// Brings the device's copy of a texture up to date and returns its GL name. When nothing changed
// it returns early and touches no binding; otherwise it leaves the texture bound to unit 0 with
// that unit active. BindMaterial is arranged around this side effect.
unsigned GlDevice::TextureId(const Texture& texture) {
    auto* data = static_cast<GlTexture*>(texture.GpuData());
    // A copy made by an earlier device is ignored and replaced below. Its own token has expired,
    // so destroying it makes no GL calls.
    if (data && data->owner.lock() != alive_) data = nullptr;
    if (!data) {
        auto fresh = std::make_unique<GlTexture>();
        fresh->owner = alive_;
        glGenTextures(1, &fresh->texture);
        data = fresh.get();
        texture.SetGpuData(std::move(fresh));
    }
    const bool contentChanged = data->contentVersion != texture.ContentVersion();
    const bool samplerChanged = data->samplerVersion != texture.SamplerVersion();
    if (!contentChanged && !samplerChanged) return data->texture;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, data->texture);
    boundTextures_[0] = data->texture;
    const FormatInfo fi = Info(texture.GetFormat());
    const auto* t2d = dynamic_cast<const Texture2D*>(&texture);
    const bool floats = Texture::IsFloatFormat(texture.GetFormat());
    // Size of a pixel in the memory that is passed in, not on the device: RGBA16F takes 4 channels
    // × 4 bytes = 16, R8 takes 1.
    const size_t pixelBytes =
        static_cast<size_t>(Texture::ChannelCount(texture.GetFormat())) * (floats ? sizeof(float) : 1);
    // Stays null for a texture with no pixels on the CPU side, such as a render texture;
    // glTexImage2D then allocates storage without filling it.
    const void* pixels = nullptr;
    // Declared out here because `pixels` may point into its bytes until the upload further down
    // has copied them.
    Texture2D::BorrowedPixels borrowed;
    bool sendContent = contentChanged;
    // Pixels come from the texture's own copy if it is readable, else from an image it borrows. A
    // borrowed image must match the texture's size exactly, since GL would otherwise read past its
    // end or skew its rows.
    if (contentChanged && t2d && t2d->IsReadable()) {
        pixels = floats ? static_cast<const void*>(t2d->PixelFloats().data())
                        : static_cast<const void*>(t2d->PixelBytes().data());
    } else if (contentChanged && t2d && t2d->HasPixelSource()) {
        borrowed = t2d->SourcePixels();
        if (borrowed.owner &&
            borrowed.bytes.size() == static_cast<size_t>(texture.Width()) * texture.Height() * pixelBytes) {
            pixels = borrowed.bytes.data();
        } else {
            // The image it borrows from is gone or has another size: the copy here stays as it was.
            sendContent = false;
        }
    }
    // When a borrowed image was missing, this is skipped and the stored content version stays
    // behind, so the next call tries again.
    if (sendContent) {
        // A painted texture sends only what was painted, into the storage it already has.
        const RectInt region = t2d ? t2d->PendingRegion() : RectInt{};
        // Writing into existing storage needs an earlier upload of the same size and format;
        // without one, the whole texture is sent.
        const bool partial = pixels && !region.Empty() && data->contentVersion != 0 &&
                             data->width == texture.Width() && data->height == texture.Height() &&
                             data->format == static_cast<int>(texture.GetFormat());
        if (partial) {
            // First byte of the region inside the full image: for an RGBA8 texture 4 pixels wide
            // and a region starting at (1, 2), that is (2 × 4 + 1) × 4 = 36.
            const auto* first = static_cast<const uint8_t*>(pixels) +
                                (static_cast<size_t>(region.y) * texture.Width() + region.x) * pixelBytes;
            // Makes GL step by the full image's width between rows of the region. It must go back
            // to 0 afterwards, or later uploads of other textures would use this width.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Width());
            glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, fi.format,
                            fi.type, first);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            textureBytesUploaded_ += static_cast<uint64_t>(region.Area()) * pixelBytes;
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(fi.internal), texture.Width(), texture.Height(),
                         0, fi.format, fi.type, pixels);
            data->width = texture.Width();
            data->height = texture.Height();
            data->format = static_cast<int>(texture.GetFormat());
            // Allocating without pixels sends nothing, so it is not counted.
            if (pixels)
                textureBytesUploaded_ +=
                    static_cast<uint64_t>(texture.Width()) * texture.Height() * pixelBytes;
        }
        // The upload calls above copy the pixels before they return, so the texture's pending
        // region is no longer needed.
        if (t2d) t2d->OnUploaded();
        if (texture.GetFormat() == Texture::Format::R8) {
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
        }
        // A render texture needs a framebuffer around its storage, and depth of the same size.
        // Both are set up again whenever the content version changes, because the storage above
        // has then been allocated anew.
        if (const auto* rt = dynamic_cast<const RenderTexture*>(&texture)) {
            if (!data->fbo) glGenFramebuffers(1, &data->fbo);
            glBindFramebuffer(GL_FRAMEBUFFER, data->fbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, data->texture, 0);
            if (rt->DepthBits() > 0) {
                if (!data->depth) glGenRenderbuffers(1, &data->depth);
                glBindRenderbuffer(GL_RENDERBUFFER, data->depth);
                glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, rt->Width(), rt->Height());
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, data->depth);
            }
            data->complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
            if (!data->complete) {
                LogOnce(Str("GlDevice.fbo:", static_cast<int>(texture.GetFormat())), LogLevel::Error,
                        "GlDevice: render textures of this format cannot be drawn into here");
            }
            // New storage starts out cleared rather than holding whatever the driver left.
            glClearColor(0, 0, 0, 0);
            // The clear would otherwise be cut by a scissor left from a 2D list, or skip depth
            // because writes are off. The caches are updated to match.
            glDisable(GL_SCISSOR_TEST);
            scissorState_ = 0;
            glDepthMask(GL_TRUE);
            depthWriteState_ = 1;
            glClear(GL_COLOR_BUFFER_BIT | (rt->DepthBits() > 0 ? GL_DEPTH_BUFFER_BIT : 0));
            // Puts back the target that was bound before, since a texture can be prepared in the
            // middle of a camera's draws. If the cache says unknown it stays so, and the next
            // BindFramebuffer binds again.
            glBindFramebuffer(GL_FRAMEBUFFER, boundFbo_ == ~0u ? 0 : boundFbo_);
        }
        data->contentVersion = texture.ContentVersion();
    }
    const bool point = texture.GetFilter() == Texture::Filter::Point;
    const GLint filter = point ? GL_NEAREST : GL_LINEAR;
    // A render texture's chain would go stale at every draw into it, and float formats need not
    // be renderable, which making a chain requires.
    const Texture::Format format = texture.GetFormat();
    const bool mipmapped = texture.GetFilter() == Texture::Filter::Trilinear && !texture.IsRenderTexture() &&
                           (format == Texture::Format::RGBA8 || format == Texture::Format::R8);
    // For the content the device holds (a borrowed image that was not there uploaded nothing).
    if (mipmapped && data->contentVersion != 0 && data->mipVersion != data->contentVersion) {
        // Made once for each content version. A texture switched to trilinear later gets its chain
        // here too, because its mip version lags behind even though its pixels did not change.
        glGenerateMipmap(GL_TEXTURE_2D);
        data->mipVersion = data->contentVersion;
    }
    const GLint wrap = texture.GetWrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Must be set even without mipmaps: GL's default minifying filter expects a chain, and a
    // texture without one would be incomplete and sample as black. Magnifying has no mipmapped
    // modes, so it takes the plain filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    data->samplerVersion = texture.SamplerVersion();
    return data->texture;
}

// TextureId comes first because it makes sure that the attached data exists and belongs to this
// device, which the cast relies on.
unsigned GlDevice::TargetFramebuffer(const RenderTexture& target) {
    TextureId(target);
    return static_cast<GlTexture*>(target.GpuData())->fbo;
}

// Returns the program for a pass, compiled if need be, made current and holding the present
// camera's values; null if it cannot be built. Plain variants take slots 0 to n - 1 and instanced
// ones n to 2n - 1, so with two passes the instanced pass 1 is slot 3.
GlDevice::Program* GlDevice::UseProgram(const Shader& shader, int pass, bool instanced) {
    const int slot = instanced ? pass + shader.PassCount() : pass;
    auto* program = static_cast<Program*>(shader.GpuData(slot));
    // Programs of an earlier device, and those ReleaseIdle gave up, are built again from source.
    if (program && (program->owner.lock() != alive_ || program->released)) program = nullptr;
    if (!program) {
        auto fresh = std::make_unique<Program>();
        fresh->owner = alive_;
        fresh->device = this;
        // Listed before compiling, so a failed program is on the list too; ProgramCount and
        // ReleaseIdle pass over it.
        programs_.push_back(fresh.get());
        program = fresh.get();
        shader.SetGpuData(slot, std::move(fresh));
        const Shader::Pass& p = shader.GetPass(pass);
        std::string log;
        const GLuint vs = Compile(GL_VERTEX_SHADER, p.vertexSource, log, instanced);
        const GLuint fs = Compile(GL_FRAGMENT_SHADER, p.fragmentSource, log, instanced);
        if (vs && fs) {
            program->id = glCreateProgram();
            glAttachShader(program->id, vs);
            glAttachShader(program->id, fs);
            const char* names[] = {"in_Position", "in_Normal", "in_Tangent", "in_UV", "in_UV2", "in_Color"};
            // Locations bound here count from the next link on, so this must come first. They
            // match the array order in PrepareMesh, which lets one vertex array serve all shaders.
            for (GLuint i = 0; i < 6; ++i) glBindAttribLocation(program->id, i, names[i]);
            // A mat4 input takes four locations in a row, so this one covers 6 to 9.
            if (instanced) glBindAttribLocation(program->id, 6, "in_ObjectToWorld");
            glLinkProgram(program->id);
            GLint ok = 0;
            glGetProgramiv(program->id, GL_LINK_STATUS, &ok);
            if (!ok) {
                GLint len = 0;
                glGetProgramiv(program->id, GL_INFO_LOG_LENGTH, &len);
                std::string info(static_cast<size_t>(std::max(len, 1)), '\0');
                glGetProgramInfoLog(program->id, len, nullptr, info.data());
                log += "link: " + std::string(info.c_str());
                glDeleteProgram(program->id);
                program->id = 0;
            }
        }
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        if (!program->id) {
            program->failed = true;
            shader.MarkFailed();
            LogOnce(Str("Shader.compile:", shader.Name(), ":", slot), LogLevel::Error,
                    Str("Shader '", shader.Name(), "' pass ", pass, " does not compile; it draws nothing. ",
                        log));
            return nullptr;
        }
        // glUniform calls act on the current program, so it has to be in use while the samplers
        // are given their units below.
        glUseProgram(program->id);
        currentProgram_ = program->id;
        GLint count = 0;
        glGetProgramiv(program->id, GL_ACTIVE_UNIFORMS, &count);
        int unit = 0;
        // Collected and matched after the loop, because GL lists uniforms in no promised order and
        // a "_TexelSize" may turn up before its texture.
        std::vector<std::pair<std::string, GLint>> texelSizes;
        for (GLint i = 0; i < count; ++i) {
            char nameBuf[256];
            GLsizei len = 0;
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(program->id, static_cast<GLuint>(i), sizeof(nameBuf), &len, &size, &type,
                               nameBuf);
            std::string name(nameBuf, static_cast<size_t>(len));
            // GL reports an array as "name[0]"; the bare name is what properties and the table
            // below use.
            if (auto b = name.find('['); b != std::string::npos) name.resize(b);
            const GLint loc = glGetUniformLocation(program->id, name.c_str());
            // Uniforms inside a block have no location and cannot be set one by one.
            if (loc < 0) continue;
            if (name == "tb_ShadowMap") {
                // Set once for good: the shadow map never leaves this unit.
                glUniform1i(loc, kShadowUnit);
                continue;
            }
            // The "tb_" prefix is reserved for values the device sets. A name with the prefix that
            // is not in the table is dropped and never looked up in a material.
            if (name.rfind("tb_", 0) == 0) {
                struct Builtin {
                    const char* n;
                    GLint Program::*slot;
                };
                static const Builtin builtins[] = {
                    {"tb_ObjectToWorld", &Program::objectToWorld},
                    {"tb_NormalMatrix", &Program::normalMatrix},
                    {"tb_UvRect", &Program::uvRect},
                    {"tb_RendererColor", &Program::rendererColor},
                    {"tb_MatrixV", &Program::matV},
                    {"tb_MatrixP", &Program::matP},
                    {"tb_MatrixVP", &Program::matVP},
                    {"tb_CameraPos", &Program::cameraPos},
                    {"tb_ScreenParams", &Program::screenParams},
                    {"tb_LightDir", &Program::lightDir},
                    {"tb_LightColor", &Program::lightColor},
                    {"tb_AmbientSky", &Program::ambientSky},
                    {"tb_AmbientGround", &Program::ambientGround},
                    {"tb_Time", &Program::time},
                    {"tb_FogColor", &Program::fogColor},
                    {"tb_FogParams", &Program::fogParams},
                    {"tb_WorldToShadow", &Program::worldToShadow},
                    {"tb_ShadowParams", &Program::shadowParams},
                };
                for (const Builtin& bi : builtins) {
                    if (name == bi.n) program->*(bi.slot) = loc;
                }
                continue;
            }
            // The suffix is 10 characters long: "_MainTex_TexelSize" has 18, which leaves
            // "_MainTex". The length test makes sure a base name remains.
            if (name.size() > 10 && name.compare(name.size() - 10, 10, "_TexelSize") == 0) {
                texelSizes.emplace_back(name.substr(0, name.size() - 10), loc);
                continue;
            }
            Program::Slot uniform{loc, type, Shader::PropertyToID(name), -1, -1};
            // Samplers take units from 0 up in the order GL lists them, and stop short of the
            // shadow map's unit. The unit is fixed per program, so a draw only has to bind
            // textures.
            if (type == GL_SAMPLER_2D && unit < kShadowUnit) {
                uniform.unit = unit++;
                glUniform1i(loc, uniform.unit);
            }
            program->slots.push_back(uniform);
        }
        // Only sampler slots qualify, so a "_TexelSize" whose texture the shader does not sample
        // is left alone.
        for (const auto& [base, loc] : texelSizes) {
            const int id = Shader::PropertyToID(base);
            for (Program::Slot& s : program->slots) {
                if (s.propertyId == id && s.unit >= 0) s.texelSize = loc;
            }
        }
        // Prefer the shader's own info; "_MainTex_ST" missing from the defaults is the identity.
        if (program->uvRect >= 0) glUniform4f(program->uvRect, 0, 0, 1, 1);
        if (program->rendererColor >= 0) glUniform4f(program->rendererColor, 1, 1, 1, 1);
    }
    if (program->failed) return nullptr;
    program->lastUsed = frameStamp_;
    if (currentProgram_ != program->id) {
        glUseProgram(program->id);
        currentProgram_ = program->id;
    }
    // Sends the camera, light, fog and shadow values once per program after each SetCamera. The
    // values stay in the program, so further draws for the same camera skip this.
    if (program->cameraStamp != cameraStamp_) {
        program->cameraStamp = cameraStamp_;
        const CameraUniforms& c = camera_;
        // GL_FALSE means the matrix is not transposed, so Data() has to be in column-major order.
        if (program->matV >= 0) glUniformMatrix4fv(program->matV, 1, GL_FALSE, c.view.Data());
        if (program->matP >= 0) glUniformMatrix4fv(program->matP, 1, GL_FALSE, c.projection.Data());
        if (program->matVP >= 0) glUniformMatrix4fv(program->matVP, 1, GL_FALSE, c.viewProjection.Data());
        if (program->cameraPos >= 0)
            glUniform3f(program->cameraPos, c.cameraPosition.x, c.cameraPosition.y, c.cameraPosition.z);
        if (program->screenParams >= 0) {
            glUniform4f(program->screenParams, c.screenParams.x, c.screenParams.y, c.screenParams.z,
                        c.screenParams.w);
        }
        if (program->lightDir >= 0)
            glUniform3f(program->lightDir, c.lightDirection.x, c.lightDirection.y, c.lightDirection.z);
        if (program->lightColor >= 0)
            glUniform3f(program->lightColor, c.lightColor.x, c.lightColor.y, c.lightColor.z);
        if (program->ambientSky >= 0)
            glUniform3f(program->ambientSky, c.ambientSky.x, c.ambientSky.y, c.ambientSky.z);
        if (program->ambientGround >= 0) {
            glUniform3f(program->ambientGround, c.ambientGround.x, c.ambientGround.y, c.ambientGround.z);
        }
        if (program->time >= 0) glUniform4f(program->time, c.time.x, c.time.y, c.time.z, c.time.w);
        if (program->fogColor >= 0)
            glUniform4f(program->fogColor, c.fogColor.x, c.fogColor.y, c.fogColor.z, c.fogColor.w);
        if (program->worldToShadow >= 0)
            glUniformMatrix4fv(program->worldToShadow, 1, GL_FALSE, c.worldToShadow.Data());
        if (program->shadowParams >= 0) {
            glUniform4f(program->shadowParams, c.shadowParams.x, c.shadowParams.y, c.shadowParams.z,
                        c.shadowParams.w);
        }
        if (program->fogParams >= 0)
            glUniform4f(program->fogParams, c.fogParams.x, c.fogParams.y, c.fogParams.z, c.fogParams.w);
    }
    return program;
}

// Fills the current program with a material's values and binds its textures; UseProgram must have
// made the program current, and the material must have a shader. Values are skipped if the same
// material, version and override were last set in this frame, while textures are looked at every
// time. `mainOverride` replaces "_MainTex" for sprites, lists and blits.
bool GlDevice::BindMaterial(Program& program, const Material& material, const Texture* mainOverride) {
    static const int mainTexId = Shader::PropertyToID("_MainTex");
    const bool same = program.lastMaterial == &material &&
                      program.lastMaterialVersion == material.Properties().Version() &&
                      program.lastOverride == mainOverride && program.lastFrame == frameStamp_;
    const MaterialProperties& props = material.Properties();
    const MaterialProperties& defaults = material.GetShader()->Defaults();
    // Picks the override for "_MainTex", else the material's texture, else the shader's default,
    // else plain white, so a sampler slot with a unit always has something to read. `held` belongs
    // to the caller and keeps the texture alive while the pointer is in use.
    auto textureOf = [&](const Program::Slot& s, std::shared_ptr<Texture>& held) -> const Texture* {
        const Texture* tex = nullptr;
        if (s.propertyId == mainTexId && mainOverride) {
            tex = mainOverride;
        } else {
            held = props.GetTexture(s.propertyId);
            if (!held) held = defaults.GetTexture(s.propertyId);
            tex = held.get();
        }
        return tex ? tex : Texture2D::White().get();
    };
    // Uploads first: an upload binds its texture to unit 0, which would displace a texture this
    // material had already bound there, and the draw would sample the wrong one in that frame.
    for (const Program::Slot& s : program.slots) {
        if (s.unit < 0) continue;
        std::shared_ptr<Texture> held;
        TextureId(*textureOf(s, held));
    }
    for (const Program::Slot& s : program.slots) {
        if (s.unit >= 0) {
            // Textures are checked every time: their pixels may change without the material changing.
            std::shared_ptr<Texture> held;
            const Texture* tex = textureOf(s, held);
            // Normally just a lookup by now, since the loop above has done the uploads, so no
            // binding is disturbed here.
            const unsigned id = TextureId(*tex);
            if (boundTextures_[static_cast<size_t>(s.unit)] != id) {
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(s.unit));
                glBindTexture(GL_TEXTURE_2D, id);
                boundTextures_[static_cast<size_t>(s.unit)] = id;
            }
            // The texture's size belongs to the values: another override makes `same` false, and
            // the size is sent again.
            if (s.texelSize >= 0 && !same) {
                const Vector4 ts = tex->TexelSize();
                glUniform4f(s.texelSize, ts.x, ts.y, ts.z, ts.w);
            }
            continue;
        }
        if (same) continue;
        const MaterialProperties::Value* v = props.Find(s.propertyId);
        // A property the material does not set is read from the shader's defaults; the 0 or empty
        // vector passed below is the fallback.
        const MaterialProperties& from = v ? props : defaults;
        // The type the shader declares decides how a value is sent, not the way the material
        // stores it. Types without a case, such as arrays of other kinds or 3×3 matrices, are not
        // set.
        switch (s.type) {
            case GL_FLOAT:
                glUniform1f(s.location, from.GetFloat(s.propertyId, 0.0f));
                break;
            case GL_INT:
            case GL_BOOL:
                glUniform1i(s.location, from.GetInt(s.propertyId, 0));
                break;
            case GL_FLOAT_VEC2: {
                const Vector4 q = from.GetVector(s.propertyId, {});
                glUniform2f(s.location, q.x, q.y);
                break;
            }
            case GL_FLOAT_VEC3: {
                const Vector4 q = from.GetVector(s.propertyId, {});
                glUniform3f(s.location, q.x, q.y, q.z);
                break;
            }
            case GL_FLOAT_VEC4: {
                const Vector4 q = from.GetVector(s.propertyId, {});
                glUniform4f(s.location, q.x, q.y, q.z, q.w);
                break;
            }
            case GL_FLOAT_MAT4:
                glUniformMatrix4fv(s.location, 1, GL_FALSE, from.GetMatrix(s.propertyId).Data());
                break;
            default:
                break;
        }
    }
    program.lastMaterial = &material;
    program.lastMaterialVersion = props.Version();
    program.lastOverride = mainOverride;
    program.lastFrame = frameStamp_;
    return true;
}

// Sets the pipeline state for one draw and calls GL only for what differs from the cache. Each
// cached value is an int, so -1 can stand for unknown. Draws must go through here, or update the
// cache themselves, for the comparisons to hold.
void GlDevice::ApplyState(bool blend, int src, int dst, bool zTest, bool zWrite, int cull, bool flipFront) {
    if (blendState_ != static_cast<int>(blend)) {
        blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        blendState_ = blend;
    }
    // Factors are left alone while blending is off, and the cache still tells what GL has. For
    // alpha, a half-transparent source over an opaque pixel gives 0.5 + 1 × (1 - 0.5) = 1, so the
    // frame stays opaque.
    if (blend && (srcState_ != src || dstState_ != dst)) {
        // Alpha accumulates as coverage so that the frame stays opaque where something opaque is.
        glBlendFuncSeparate(Factor(src), Factor(dst), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        srcState_ = src;
        dstState_ = dst;
    }
    // With the test off GL writes no depth either, whatever the mask says. LEQUAL lets a later
    // pass draw over an earlier one of the same geometry, where the depths are equal.
    if (depthTestState_ != static_cast<int>(zTest)) {
        zTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        if (zTest) glDepthFunc(GL_LEQUAL);
        depthTestState_ = zTest;
    }
    if (depthWriteState_ != static_cast<int>(zWrite)) {
        glDepthMask(zWrite ? GL_TRUE : GL_FALSE);
        depthWriteState_ = zWrite;
    }
    if (cullState_ != cull) {
        if (cull == static_cast<int>(CullMode::Off)) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(cull == static_cast<int>(CullMode::Front) ? GL_FRONT : GL_BACK);
        }
        cullState_ = cull;
    }
    // Front faces wind clockwise in this left-handed world; a mirroring matrix reverses that.
    const int front = flipFront ? 1 : 0;
    if (frontState_ != front) {
        glFrontFace(flipFront ? GL_CCW : GL_CW);
        frontState_ = front;
    }
    // A clip from a 2D list must not cut later draws. DrawList therefore turns its scissor on
    // after calling this, never before.
    if (scissorState_ != 0) {
        glDisable(GL_SCISSOR_TEST);
        scissorState_ = 0;
    }
}

struct GlDevice::MeshBuffers {
    unsigned vao;
};

// Leaves the mesh's vertex array bound and its buffers up to date, sending only the arrays the
// mesh marks as changed. The three mesh draws call it before they issue their GL draw.
GlDevice::MeshBuffers* GlDevice::PrepareMesh(const Mesh& mesh) {
    const size_t vertexCount = mesh.Vertices().size();
    auto* data = static_cast<GlMesh*>(mesh.GpuData());
    if (data && data->owner.lock() != alive_) data = nullptr;
    uint32_t dirty = mesh.DirtyMask();
    if (!data) {
        auto fresh = std::make_unique<GlMesh>();
        fresh->owner = alive_;
        glGenVertexArrays(1, &fresh->vao);
        glGenBuffers(7, fresh->buffers);
        data = fresh.get();
        mesh.SetGpuData(std::move(fresh));
        // New buffers are empty, so everything is sent whatever the mesh says has changed.
        dirty = static_cast<uint32_t>(MeshArray::All);
    }
    // Must come before the uploads, because attribute pointers and the index buffer are recorded
    // in whichever vertex array is bound.
    if (currentVao_ != data->vao) {
        glBindVertexArray(data->vao);
        currentVao_ = data->vao;
    }
    if (dirty) {
        const GLenum usage = mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
        struct Array {
            const void* ptr;
            size_t bytes;
            size_t count;
            GLint components;
        };
        const Array arrays[6] = {
            {mesh.Vertices().data(), vertexCount * sizeof(Vector3), vertexCount, 3},
            {mesh.Normals().data(), mesh.Normals().size() * sizeof(Vector3), mesh.Normals().size(), 3},
            {mesh.Tangents().data(), mesh.Tangents().size() * sizeof(Vector4), mesh.Tangents().size(), 4},
            {mesh.UV().data(), mesh.UV().size() * sizeof(Vector2), mesh.UV().size(), 2},
            {mesh.UV2().data(), mesh.UV2().size() * sizeof(Vector2), mesh.UV2().size(), 2},
            {mesh.Colors().data(), mesh.Colors().size() * sizeof(Color), mesh.Colors().size(), 4},
        };
        // Bit i of the mask, row i of the table, buffer i and attribute location i all mean the
        // same array, so the orders must change together.
        for (GLuint i = 0; i < 6; ++i) {
            if (!(dirty & (1u << i))) continue;
            const Array& a = arrays[i];
            // An array that does not match the vertex count is left out (the constant applies).
            if (a.count != vertexCount) {
                // For 100 vertices and no normals, location 1 is switched off and the shader reads
                // the constant (0, 0, -1). The size is reset so that a later matching array gets
                // new storage.
                glDisableVertexAttribArray(i);
                data->sizes[i] = 0;
                continue;
            }
            glBindBuffer(GL_ARRAY_BUFFER, data->buffers[i]);
            // Equal size means the storage can be overwritten in place, the usual case for a mesh
            // that is animated each frame; a new size needs a new allocation.
            if (data->sizes[i] == a.bytes) {
                glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(a.bytes), a.ptr);
            } else {
                glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(a.bytes), a.ptr, usage);
                data->sizes[i] = a.bytes;
            }
            glEnableVertexAttribArray(i);
            glVertexAttribPointer(i, a.components, GL_FLOAT, GL_FALSE, 0, nullptr);
        }
        if (dirty & static_cast<uint32_t>(MeshArray::Triangles)) {
            const auto& tris = mesh.Triangles();
            const size_t bytes = tris.size() * sizeof(uint32_t);
            // Binding the index buffer also records it in the vertex array, so the draws do not
            // bind it again.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, data->buffers[6]);
            if (data->sizes[6] == bytes) {
                glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), tris.data());
            } else {
                glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), tris.data(), usage);
                data->sizes[6] = bytes;
            }
        }
        mesh.ClearDirty();
    }
    // The vertex array object itself stands for the buffers: callers only need it bound.
    return reinterpret_cast<MeshBuffers*>(data);
}

// Draws one range of a mesh with one pass of a material, true if it was drawn. The program comes
// first, since the material's uniforms go into the current program; PrepareMesh then binds the
// geometry, and the state is set last. An invalid pass, an empty range or a shader that does not
// compile returns false.
bool GlDevice::DrawMesh(const Mesh& mesh, int subMesh, const Material& material, int pass,
                        const Matrix4x4& objectToWorld, const DrawExtras* extras) {
    const Shader* shader = material.GetShader().get();
    if (!shader || pass < 0 || pass >= shader->PassCount()) return false;
    const SubMeshDescriptor range = mesh.GetSubMesh(subMesh);
    if (range.indexCount < 3 || mesh.Vertices().empty()) return false;
    // Tested after the range checks, so a muted draw gives false for the same empty input as a
    // real one.
    if (Muted()) return MarkUsed(*shader, pass, false);
    Program* program = UseProgram(*shader, pass);
    if (!program) return false;
    PrepareMesh(mesh);
    BindMaterial(*program, material, extras ? extras->mainTexture : nullptr);
    if (program->objectToWorld >= 0) {
        glUniformMatrix4fv(program->objectToWorld, 1, GL_FALSE, objectToWorld.Data());
    }
    float normal[9];
    bool mirrored = false;
    // Worked out even when the shader has no normal matrix, because `mirrored` decides the winding
    // further down.
    NormalMatrix(objectToWorld, normal, mirrored);
    if (program->normalMatrix >= 0) glUniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, normal);
    if (program->uvRect >= 0) {
        // The defaults are sent too: uniforms keep their last value, so a mesh drawn after a
        // sprite would otherwise take over that sprite's rectangle, and likewise its colour below.
        const Vector4 r = extras ? extras->uvRect : Vector4(0, 0, 1, 1);
        glUniform4f(program->uvRect, r.x, r.y, r.z, r.w);
    }
    if (program->rendererColor >= 0) {
        const Color c = extras ? extras->color : Color::white();
        glUniform4f(program->rendererColor, c.r, c.g, c.b, c.a);
    }
    const RenderState st = material.ResolveState(pass);
    ApplyState(st.Blends(), static_cast<int>(st.srcBlend), static_cast<int>(st.dstBlend), st.zTest, st.zWrite,
               static_cast<int>(st.cull), mirrored);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(range.indexStart) * sizeof(uint32_t)));
    return true;
}

// Draws the same range once per matrix in a single call. The matrices travel as a per-instance
// attribute in a streamed buffer, so there is no per-object uniform and no DrawExtras here. False
// means nothing was drawn, including for a shader without instancing.
bool GlDevice::DrawMeshInstanced(const Mesh& mesh, int subMesh, const Material& material, int pass,
                                 std::span<const Matrix4x4* const> objectToWorld) {
    const Shader* shader = material.GetShader().get();
    if (!shader || !shader->SupportsInstancing() || pass < 0 || pass >= shader->PassCount()) return false;
    if (objectToWorld.empty()) return false;
    const SubMeshDescriptor range = mesh.GetSubMesh(subMesh);
    if (range.indexCount < 3 || mesh.Vertices().empty()) return false;
    if (Muted()) return MarkUsed(*shader, pass, true);
    Program* program = UseProgram(*shader, pass, true);
    if (!program) return false;
    PrepareMesh(mesh);
    BindMaterial(*program, material, nullptr);
    // The matrices are gathered from separate pointers into one block, 16 floats or 64 bytes each;
    // the vector keeps its capacity between calls.
    instanceData_.resize(objectToWorld.size() * 16);
    for (size_t i = 0; i < objectToWorld.size(); ++i) {
        std::memcpy(&instanceData_[i * 16], objectToWorld[i]->Data(), sizeof(float) * 16);
    }
    // Each call writes a fresh range of a buffer that is orphaned once a frame, mapped without
    // synchronisation: overwriting a range that an earlier draw still reads would stall the driver.
    const size_t bytes = instanceData_.size() * sizeof(float);
    if (!instanceVbo_) glGenBuffers(1, &instanceVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // A call with 100 instances needs 6,400 bytes. Four times that is below the 64 KiB floor, so
    // the buffer gets 65,536 bytes and holds ten such calls; the eleventh would end at 70,400 and
    // takes new storage.
    if (instanceOffset_ + bytes > instanceVboSize_ || instanceFrame_ != frameStamp_) {
        instanceVboSize_ = std::max({bytes * 4, instanceVboSize_, size_t{64 * 1024}});
        // Null data gives the buffer new storage, while draws already queued keep reading the old
        // one. That is what makes the unsynchronised mapping below sound.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceVboSize_), nullptr, GL_STREAM_DRAW);
        instanceOffset_ = 0;
        instanceFrame_ = frameStamp_;
    }
    void* dst = glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(instanceOffset_),
                                 static_cast<GLsizeiptr>(bytes),
                                 GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    if (!dst) return false;
    std::memcpy(dst, instanceData_.data(), bytes);
    glUnmapBuffer(GL_ARRAY_BUFFER);
    const size_t base = instanceOffset_;
    // Moves past the range just written, so the next call of this frame does not touch what this
    // draw reads.
    instanceOffset_ += bytes;
    // The matrix's columns go to locations 6–9, one matrix per instance.
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(6 + c);
        // Matrices lie 64 bytes apart, and column c starts c × 16 bytes into its matrix, after the
        // `base` of this call.
        glVertexAttribPointer(6 + c, 4, GL_FLOAT, GL_FALSE, sizeof(float) * 16,
                              reinterpret_cast<void*>(static_cast<uintptr_t>(base + c * 4 * sizeof(float))));
        // Steps once per instance; the default of 0 would step once per vertex.
        glVertexAttribDivisor(6 + c, 1);
    }
    float normal[9];
    bool mirrored = false;
    // Only the mirrored flag is used. One front-face setting serves the whole call and comes from
    // the first matrix, so mirrored and unmirrored objects must not be mixed in a batch.
    NormalMatrix(*objectToWorld.front(), normal, mirrored);
    const RenderState st = material.ResolveState(pass);
    ApplyState(st.Blends(), static_cast<int>(st.srcBlend), static_cast<int>(st.dstBlend), st.zTest, st.zWrite,
               static_cast<int>(st.cull), mirrored);
    glDrawElementsInstanced(
        GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<void*>(static_cast<uintptr_t>(range.indexStart) * sizeof(uint32_t)),
        static_cast<GLsizei>(objectToWorld.size()));
    return true;
}

// Runs one material pass over the viewport, with `source` as "_MainTex" or white if it is null.
// Three vertices are drawn without a buffer, so the vertex shader has to make the covering
// triangle from gl_VertexID. The pass keeps its blending, but depth and culling are off.
bool GlDevice::DrawFullTarget(const Material& material, int pass, const Texture* source) {
    const Shader* shader = material.GetShader().get();
    if (!shader || pass < 0 || pass >= shader->PassCount()) return false;
    if (Muted()) return MarkUsed(*shader, pass, false);
    Program* program = UseProgram(*shader, pass);
    if (!program) return false;
    // Reading the texture being drawn into is a feedback loop: such a source is not bound.
    const RenderTexture* target = nullptr;
    // A source is the current target when its framebuffer is the one that is bound; white then
    // takes its place. The screen's frame is not a RenderTexture, so the check is not needed
    // there.
    if (source && source->IsRenderTexture() && !targetIsScreen_) {
        auto* data = static_cast<GlTexture*>(source->GpuData());
        if (data && data->fbo == boundFbo_) target = static_cast<const RenderTexture*>(source);
    }
    const Texture* bound = target ? Texture2D::White().get() : source;
    program->lastMaterial = nullptr;  // the override may differ in texel size from the last blit
    BindMaterial(*program, material, bound ? bound : Texture2D::White().get());
    const RenderState st = material.ResolveState(pass);
    ApplyState(st.Blends(), static_cast<int>(st.srcBlend), static_cast<int>(st.dstBlend), false, false,
               static_cast<int>(CullMode::Off), false);
    // An empty vertex array keeps the last mesh's arrays out of a draw that reads none.
    if (currentVao_ != emptyVao_) {
        glBindVertexArray(emptyVao_);
        currentVao_ = emptyVao_;
    }
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return true;
}

// Draws a 2D list over the current target and returns the number of commands drawn. Positions are
// pixels of a `width` × `height` area, both of which must be above 0 because they are divided by.
// Commands are drawn in list order, since overlapping elements rely on it.
int GlDevice::DrawList(const DrawList2D& list, int width, int height) {
    static const std::shared_ptr<Material> uiDefault = Material::Create("UI/Default");
    if (list.Empty()) return 0;
    // Nothing is uploaded or compiled, but the count is kept and the programs are stamped, so they
    // do not look idle.
    if (Muted()) {
        int calls = 0;
        for (const DrawList2D::Command& c : list.Commands()) {
            const Material& mat = c.material ? *c.material : *uiDefault;
            if (mat.GetShader() && MarkUsed(*mat.GetShader(), 0, false)) ++calls;
        }
        return calls;
    }
    // Comes before the buffer calls: the index buffer is never bound by name here, it is the one
    // recorded in this vertex array.
    if (currentVao_ != uiVao_) {
        glBindVertexArray(uiVao_);
        currentVao_ = uiVao_;
    }
    const size_t vbytes = list.Vertices().size() * sizeof(Vertex2D);
    const size_t ibytes = list.Indices().size() * sizeof(uint32_t);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    if (vbytes > uiVboSize_) {
        // At least doubles, so a list that grows a little each frame does not allocate each time:
        // from 10,000 bytes, a need of 12,000 gives 20,000.
        uiVboSize_ = std::max(vbytes, uiVboSize_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVboSize_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), list.Vertices().data());
    if (ibytes > uiIboSize_) {
        uiIboSize_ = std::max(ibytes, uiIboSize_ * 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiIboSize_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), list.Indices().data());

    // Starts from the present camera, so light, time and fog keep their values for materials that
    // read them; only the matrices and the screen size are replaced.
    CameraUniforms screen = camera_;
    screen.view = Matrix4x4::identity();
    // Maps pixels to GL's -1 to 1 range: at a width of 1,080, x = 0 goes to -1, 540 to 0 and 1,080
    // to 1.
    screen.projection = Matrix4x4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1);
    screen.viewProjection = screen.projection;
    screen.screenParams = {static_cast<float>(width), static_cast<float>(height), 1.0f / width,
                           1.0f / height};
    const CameraUniforms saved = camera_;
    SetCamera(screen);
    int calls = 0;
    for (const DrawList2D::Command& c : list.Commands()) {
        const Material& mat = c.material ? *c.material : *uiDefault;
        if (!mat.GetShader()) continue;
        Program* program = UseProgram(*mat.GetShader(), 0);
        if (!program) continue;
        BindMaterial(*program, mat, c.texture ? c.texture : Texture2D::White().get());
        // Blending is the same for all commands, whatever state the material asks for. The call
        // also turns off the scissor, so a command without a clip does not inherit the previous
        // one's.
        ApplyState(true, static_cast<int>(BlendFactor::SrcAlpha),
                   static_cast<int>(BlendFactor::OneMinusSrcAlpha), false, false,
                   static_cast<int>(CullMode::Off), false);
        if (c.clip) {
            glEnable(GL_SCISSOR_TEST);
            scissorState_ = 1;
            // Rounds outwards so that partly covered pixels are kept: 10.4 to 20.2 becomes 10 to
            // 21, a width of 11. An inverted clip gives width 0, since GL rejects a negative one.
            const int x0 = static_cast<int>(std::floor(c.clip->XMin())),
                      y0 = static_cast<int>(std::floor(c.clip->YMin()));
            const int x1 = static_cast<int>(std::ceil(c.clip->XMax())),
                      y1 = static_cast<int>(std::ceil(c.clip->YMax()));
            glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(c.indexStart) * sizeof(uint32_t)));
        ++calls;
    }
    // Raises the stamp once more, so programs used for the list get the camera's own matrices back
    // at their next draw.
    SetCamera(saved);
    return calls;
}

// Averages the samples into the plain frame, which is what Present and the reads use. Does nothing
// when the screen is not multisampled. Depth is not copied.
void GlDevice::ResolveScreen() {
    if (!screenMultisampled_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameFbo_);
    // A blit obeys the scissor, so a leftover clip would resolve only part of the picture.
    if (scissorState_ != 0) {
        glDisable(GL_SCISSOR_TEST);
        scissorState_ = 0;
    }
    glBlitFramebuffer(0, 0, screenW_, screenH_, 0, 0, screenW_, screenH_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Reading and drawing are now bound to different framebuffers, which a single cached value
    // cannot express.
    boundFbo_ = ~0u;
}

// Reads a rectangle of the current target into colours, with GL's order: from the bottom-left
// corner, bottom row first. It waits for the driver to finish the drawing involved. An empty
// rectangle returns false and leaves `out` alone.
bool GlDevice::ReadPixels(int x, int y, int width, int height, std::vector<Color>& out) {
    if (width <= 0 || height <= 0) return false;
    // Saved first, because ResolveScreen marks the cached binding as unknown.
    const unsigned target = boundFbo_;
    bool isFloat = false;
    if (targetIsScreen_) {
        // Pixels cannot be read from a multisampled framebuffer, so the screen is read from its
        // resolved copy.
        ResolveScreen();
        glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        GLint type = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                              GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, &type);
        // True for 16-bit float targets as well. They are read as floats, so values above 1 or
        // below 0 survive; the byte path would not hold them.
        isFloat = type == GL_FLOAT;
    }
    const size_t n = static_cast<size_t>(width) * height;
    out.assign(n, Color::clear());
    if (isFloat) {
        std::vector<float> px(n * 4);
        glReadPixels(x, y, width, height, GL_RGBA, GL_FLOAT, px.data());
        for (size_t i = 0; i < n; ++i) out[i] = {px[i * 4], px[i * 4 + 1], px[i * 4 + 2], px[i * 4 + 3]};
    } else {
        std::vector<uint8_t> px(n * 4);
        glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        for (size_t i = 0; i < n; ++i)
            out[i] = Color::FromBytes(px[i * 4], px[i * 4 + 1], px[i * 4 + 2], px[i * 4 + 3]);
    }
    // Marked unknown so that the next line really binds the target that drawing was using.
    boundFbo_ = ~0u;
    BindFramebuffer(targetIsScreen_ ? ScreenFramebuffer() : target);
    return glGetError() == GL_NO_ERROR;
}

// Ends the frame: resolves it, remembers the layout for CaptureFrame and, if `toWindow`, draws it
// into the window with bars around it where it does not fill the surface. Without a window it
// still has to be called, so that a capture shows the right layout. Swapping is left to the
// caller.
void GlDevice::Present(const Screen::SurfaceLayout& layout, Color backdrop, bool toWindow) {
    ResolveScreen();
    screenMultisampled_ = false;
    presented_ = layout;
    presentedBackdrop_ = backdrop;
    if (!toWindow) return;
    const PixelRect f = layout.frame;
    const bool whole =
        f.x == 0 && f.y == 0 && f.width == layout.surfaceWidth && f.height == layout.surfaceHeight;
    // Framebuffer 0 is the window's own; up to here everything was drawn offscreen.
    BindFramebuffer(0);
    if (scissorState_ != 0) {
        glDisable(GL_SCISSOR_TEST);
        scissorState_ = 0;
    }
    if (!whole && layout.surfaceWidth > 0 && layout.surfaceHeight > 0) {
        // What a swap leaves in the bars is undefined: paint them every frame.
        glViewport(0, 0, layout.surfaceWidth, layout.surfaceHeight);
        glClearColor(backdrop.r, backdrop.g, backdrop.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The vertices 0, 1 and 2 come out as (-1, -1), (3, -1) and (-1, 3), one triangle that covers
    // the whole view without a diagonal seam. The uv runs from 0 to 2 along its sides, and thus 0
    // to 1 over the visible part.
    if (!presentProgram_) {
        // A drawn copy rather than a framebuffer blit: a software rasteriser builds its blitter's
        // shaders afresh at every launch, tens of milliseconds before the first frame shows, where
        // this program comes from the driver's shader cache.
        presentProgram_ = LinkInternal(R"(
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1)) - 1.0;
    v_uv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)",
                                       R"(
in vec2 v_uv;
uniform sampler2D tb_Frame;
out vec4 fragColor;
void main() { fragColor = texture(tb_Frame, v_uv); }
)");
        if (!presentProgram_) {
            LogOnce("GlDevice.present", LogLevel::Error, "GlDevice: no program to show the frame with");
            return;
        }
        glUseProgram(presentProgram_);
        glUniform1i(glGetUniformLocation(presentProgram_, "tb_Frame"), 0);
    }
    // A layout without a usable frame rectangle shows the picture at its own size from the corner.
    const bool fills = whole || f.width <= 0 || f.height <= 0;
    if (fills) {
        glViewport(0, 0, screenW_, screenH_);
    } else {
        glViewport(f.x, f.y, f.width, f.height);
    }
    // The frame is drawn at its own size; a frame of another size (a resolution asked for) is
    // scaled smoothly into its place.
    const bool same = fills || (f.width == screenW_ && f.height == screenH_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, frameColor_);
    boundTextures_[0] = frameColor_;
    // At equal size, nearest copies each pixel unchanged; otherwise linear smooths the scaling. It
    // is set every time because the layout may change between frames.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, same ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, same ? GL_NEAREST : GL_LINEAR);
    ApplyState(false, 1, 0, false, false, static_cast<int>(CullMode::Off), false);
    glUseProgram(presentProgram_);
    currentProgram_ = presentProgram_;
    if (currentVao_ != emptyVao_) {
        glBindVertexArray(emptyVao_);
        currentVao_ = emptyVao_;
    }
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Builds the image of the surface as the player sees it, bars included, as RGBA bytes with the top
// row first. It reads the resolved frame, so multisampled drawing appears only after
// EndScreenCameras or Present. It fails only if no frame was ever begun, with the reason in
// `error`.
bool GlDevice::CaptureFrame(std::vector<uint8_t>& rgba, int& width, int& height, std::string& error) {
    if (!frameFbo_) {
        error = "nothing has been drawn yet";
        return false;
    }
    const int fw = screenW_, fh = screenH_;
    std::vector<uint8_t> px(static_cast<size_t>(fw) * fh * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
    glReadPixels(0, 0, fw, fh, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // Restores the cached binding, so a capture between draws does not redirect them.
    glBindFramebuffer(GL_FRAMEBUFFER, boundFbo_ == ~0u ? 0 : boundFbo_);

    // The surface as Present laid it out; before any Present, the frame alone.
    PixelRect f = presented_.frame;
    width = presented_.surfaceWidth;
    height = presented_.surfaceHeight;
    if (width <= 0 || height <= 0 || f.width <= 0 || f.height <= 0) {
        width = fw;
        height = fh;
        f = {0, 0, fw, fh};
    }
    const auto byte = [](float c) {
        // Rounds to the nearest byte: 0.5 gives 127.5 and so 128. Values outside 0 to 1 are
        // clamped first, as a cast would wrap them.
        return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    const uint8_t back[4] = {byte(presentedBackdrop_.r), byte(presentedBackdrop_.g),
                             byte(presentedBackdrop_.b), 255};
    rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int row = 0; row < height; ++row) {
        const int y = height - 1 - row;  // surface rows bottom-up, the file's top-down
        uint8_t* out = &rgba[static_cast<size_t>(row) * width * 4];
        for (int x = 0; x < width; ++x, out += 4) {
            // Position inside the frame's rectangle; outside it lies a bar, painted in the
            // backdrop colour.
            const int u = x - f.x, v = y - f.y;
            if (u < 0 || v < 0 || u >= f.width || v >= f.height) {
                std::memcpy(out, back, 4);
                continue;
            }
            // Nearest texel: the same pixel whenever the frame is shown at its own size.
            const int sx = static_cast<int>(static_cast<int64_t>(u) * fw / f.width);
            // A frame 720 high shown at 1,080 takes v = 540 from row 540 × 720 / 1,080 = 360. As v
            // is below f.height, the result stays below fh; 64 bits keep the product from
            // overflowing.
            const int sy = static_cast<int>(static_cast<int64_t>(v) * fh / f.height);
            std::memcpy(out, &px[(static_cast<size_t>(sy) * fw + sx) * 4], 4);
            // The file shows what the player saw: the window is opaque whatever alpha the frame holds.
            out[3] = 255;
        }
    }
    return true;
}

void GlDevice::Finish() {
    glFinish();
}

// Stands in for UseProgram while muted: stamps the program so that ReleaseIdle keeps it, and
// compiles nothing. A program not built yet counts as drawable; only a known failure returns
// false, as the real draw would.
bool GlDevice::MarkUsed(const Shader& shader, int pass, bool instanced) {
    const int slot = instanced ? pass + shader.PassCount() : pass;
    auto* program = static_cast<Program*>(shader.GpuData(slot));
    if (!program || program->owner.lock() != alive_) return true;
    if (program->failed) return false;
    program->lastUsed = frameStamp_;
    return true;
}

int GlDevice::ProgramCount() const {
    // Failed programs are on the list with id 0 and are not counted.
    return static_cast<int>(
        std::count_if(programs_.begin(), programs_.end(), [](const Program* p) { return p->id; }));
}

// Frees what has not been used for `frames` frames and returns the number of programs released;
// the shadow map and multisampled buffers are not counted. Everything freed comes back at its next
// use, at the cost of compiling or allocating again.
int GlDevice::ReleaseIdle(uint32_t frames) {
    int released = 0;
    // A software rasteriser keeps megabytes of generated code per program, so the programs of a
    // toy that was left go; one that failed keeps its mark, so it is not compiled again each frame.
    for (Program* p : std::vector<Program*>(programs_)) {
        // With `frames` 300 at stamp 1,000, a program last used at 700 goes and one used at 701
        // stays.
        if (p->failed || frameStamp_ - p->lastUsed < frames) continue;
        glDeleteProgram(p->id);
        // GL may give the same number to a later program, which the cache would then wrongly take
        // as already in use.
        if (currentProgram_ == p->id) currentProgram_ = ~0u;
        p->id = 0;
        p->slots.clear();
        // The object stays attached to the shader; this mark tells UseProgram to build a new one
        // in its place.
        p->released = true;
        // The loop runs over a copy of the list, so erasing here does not disturb it.
        std::erase(programs_, p);
        ++released;
    }
    if (shadowSize_ > 1 && frameStamp_ - shadowLastUsed_ >= frames) CreateShadowTexture(1);
    // Buffers the screen is set to draw into now are kept, however old their stamp is.
    const bool multisampleIdle = msaaFbo_ && !screenMultisampled_ && frameStamp_ - msaaLastUsed_ >= frames;
    if (multisampleIdle) DeleteMultisampleTarget();
    if ((released > 0 || multisampleIdle) && frameFbo_) {
        // The driver holds the last framebuffer it drew into, and what that names, until another
        // is drawn into; frames that draw nothing (headless, a menu) never do, so the deleted
        // multisampled buffers stayed allocated (up to three pairs, 50 MB, after a tour). Clearing
        // the frame's depth, which every drawn frame clears first anyway, moves it on.
        BindFramebuffer(frameFbo_);
        if (scissorState_ != 0) {
            glDisable(GL_SCISSOR_TEST);
            scissorState_ = 0;
        }
        if (depthWriteState_ != 1) {
            glDepthMask(GL_TRUE);
            depthWriteState_ = 1;
        }
        glClear(GL_DEPTH_BUFFER_BIT);
        // Sends the clear to the driver now; with no further drawing it could otherwise sit in the
        // queue.
        glFlush();
    }
    return released;
}

}  // namespace tb
