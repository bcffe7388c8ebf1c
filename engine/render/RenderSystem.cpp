/*
 * Draws what the cameras see, then the overlay, with OpenGL. For each camera RenderCamera prepares
 * the target and clears it, uploads the lights, draws meshes near to far with the lit program, and
 * then blends sprites, lines, particles and world canvases through one shared batch. The order
 * matters: the opaque pass fills the depth buffer that the transparent pass tests against without
 * writing. State holds the GL objects, the uniform locations and the queues, which are refilled
 * for each camera but keep their memory between frames.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/platform/Gl.h"
#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/UiFrameSource.h"
#include "engine/render/WorldCanvasDraw.h"
#include "engine/render/gl/GlBatch.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlFramebuffer.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTexture.h"
#include "engine/render/gl/ShaderSources.h"

namespace Engine {
namespace {

using Gl::ShaderSources::MaxPointLights;

// A soft round dot for particles: opaque in the middle, fading to the rim.
std::unique_ptr<Texture> MakeParticleTexture() {
    constexpr int size = 32;
    auto texture = std::make_unique<Texture>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Maps pixel centres to the range -1 to 1: x = 0 gives -0.97 and x = 31 gives 0.97.
            // Pixels at a distance of 1 or more from the centre clamp to a fade of 0, which leaves
            // the corners of the quad transparent.
            const float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
            const float fade = Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            texture->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, Mathf::SmoothStep(0.0f, 1.0f, fade)));
        }
    }
    texture->Apply();
    return texture;
}

// Used where a material has no texture: multiplying by white leaves the tint as it is, so one
// shader serves both cases.
std::unique_ptr<Texture> MakeWhiteTexture() {
    auto texture = std::make_unique<Texture>(1, 1);
    texture->Fill(Color32(255, 255, 255, 255));
    return texture;
}

// Rebuilt from world position, rotation and scale, so it cannot hold the shear that a turned child
// of an unevenly scaled parent would have.
Matrix4x4 ModelMatrix(const Transform& transform) {
    return Matrix4x4::TRS(transform.Position(), transform.Rotation(), transform.LossyScale());
}

// The inverse transpose of the model's rotation and scale: rotation times inverse scale.
void NormalMatrix(const Transform& transform, float (&out)[9]) {
    const Vector3 scale = transform.LossyScale();
    // A flattened axis gives 0 instead of a division by zero. With scale (2, 1, 1) the normal (1,
    // 1, 0) becomes (0.5, 1, 0), which stays at right angles to the stretched surface; the plain
    // model matrix would tilt it.
    auto inverse = [](float s) { return std::fabs(s) > 1e-6f ? 1.0f / s : 0.0f; };
    const Matrix4x4 m =
        Matrix4x4::TRS(Vector3::Zero(), transform.Rotation(), {inverse(scale.x), inverse(scale.y), inverse(scale.z)});
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Stored column by column, as glUniformMatrix3fv expects when its transpose flag is
            // GL_FALSE: row 1 of column 2 lands in out[7].
            out[column * 3 + row] = m(row, column);
        }
    }
}

// A renderer queued for drawing, with its squared distance from the camera.
struct Queued {
    const Renderer* renderer;
    float distance;
};

// A transparent thing queued for drawing: a renderer or a world-space canvas.
struct QueuedTransparent {
    const Renderer* renderer;
    const WorldCanvasDraw* canvas;
    int sortingOrder;
    float distance;
    std::uint64_t instanceId;
};

}  // namespace

struct RenderSystem::State {
    State()
        : lit(Gl::ShaderSources::LitVertex, Gl::ShaderSources::LitFragment),
          white(MakeWhiteTexture()),
          particle(MakeParticleTexture()) {
        // The locations are looked up once here and stay valid as long as the program is not
        // linked again.
        model = lit.Uniform("uModel");
        normalMatrix = lit.Uniform("uNormalMatrix");
        viewProjection = lit.Uniform("uViewProjection");
        uvTransform = lit.Uniform("uUvTransform");
        texture = lit.Uniform("uTexture");
        tint = lit.Uniform("uTint");
        litFlag = lit.Uniform("uLit");
        ambient = lit.Uniform("uAmbient");
        lightDirection = lit.Uniform("uLightDirection");
        lightColor = lit.Uniform("uLightColor");
        pointCount = lit.Uniform("uPointCount");
        pointPositionRange = lit.Uniform("uPointPositionRange");
        pointColor = lit.Uniform("uPointColor");
        cameraPosition = lit.Uniform("uCameraPosition");
        fog = lit.Uniform("uFog");
        fogColor = lit.Uniform("uFogColor");
        opaque.reserve(256);
        transparent.reserve(256);
        pointLights.reserve(16);
    }

    // Must stay the first member. Members are initialised in the order they are declared, so the
    // context begins before the program, the batch and the textures are made. The destructor of
    // RenderSystem ends it after they are gone.
    std::uint64_t context = Gl::GlContext::Begin();
    Gl::GlProgram lit;
    GLint model, normalMatrix, viewProjection, uvTransform, texture, tint, litFlag, ambient, lightDirection, lightColor,
        pointCount, pointPositionRange, pointColor, cameraPosition, fog, fogColor;
    Gl::GlBatch batch;
    std::unique_ptr<Texture> white;
    std::unique_ptr<Texture> particle;
    // Not owned: whoever sets it must keep it alive or clear it with SetUi(nullptr).
    UiFrameSource* ui = nullptr;
    OverlaySource overlay;
    std::vector<Queued> opaque;
    std::vector<QueuedTransparent> transparent;
    std::vector<std::pair<float, const Light*>> pointLights;
    // Counts mesh draws alone; the batch counts its own, and DrawCalls adds the two.
    int drawCalls = 0;
    std::int64_t batchDrawsBefore = 0;

    void SetLights(const Vector3& eye);
    void SetPointLights(const Renderer& renderer, const Mesh& mesh);
    void DrawMesh(const Renderer& renderer, const Mesh& mesh, Gl::GlMesh& gpu);
    void DrawOpaque(const Camera& camera);
    void DrawTransparent(const Camera& camera, const Matrix4x4& viewProjectionMatrix);
    void DrawSprite(const SpriteRenderer& sprite);
    void DrawLine(const LineRenderer& line, const Vector3& eye);
    void DrawParticles(const ParticleSystem& particles, const Vector3& right, const Vector3& up);
    void DrawWorldCanvas(const WorldCanvasDraw& canvas);
    void DrawOverlay(const UiDrawList& list, int width, int height);
};

void RenderSystem::State::DrawOverlay(const UiDrawList& list, int width, int height) {
    glViewport(0, 0, width, height);
    // Sets the states it needs itself, since no camera may have run before it this frame. Depth
    // testing stays off afterwards; RenderCamera turns it on again.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // One unit is one pixel of the window, with the origin at the bottom left.
    batch.Begin(Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f),
                *white);
    const auto vertices = list.Vertices();
    const auto indices = list.Indices();
    for (const UiDrawCommand& command : list.Commands()) {
        batch.SetTexture(command.texture);
        std::uint32_t first = 0;
        for (std::uint32_t v = 0; v < command.vertexCount; ++v) {
            const UiVertex& vertex = vertices[command.firstVertex + v];
            // A command's indices count from its own first vertex, while the batch numbers the
            // vertices it has gathered. The number of the first one is kept as the base, so with
            // first = 40 the index 2 means 42. This relies on a command's vertices getting
            // consecutive numbers.
            const std::uint32_t added =
                batch.AddVertex({vertex.position.x, vertex.position.y, 0.0f}, vertex.uv, vertex.color);
            if (v == 0) {
                first = added;
            }
        }
        // Writing i + 2 on the left avoids the unsigned wrap that indexCount - 2 would give for an
        // empty command. Leftover indices that make no full triangle are ignored: 7 indices give
        // two triangles.
        for (std::uint32_t i = 0; i + 2 < command.indexCount; i += 3) {
            batch.AddTriangle(first + indices[command.firstIndex + i], first + indices[command.firstIndex + i + 1],
                              first + indices[command.firstIndex + i + 2]);
        }
    }
    batch.Flush();
}

// Uploads what stays the same for the whole camera: ambient, directional light, eye and fog.
// glUniform writes to the program in use, so lit.Use() has to come first. It also leaves the
// sorted point lights behind for SetPointLights.
void RenderSystem::State::SetLights(const Vector3& eye) {
    Vector3 direction = Vector3::Down();
    Color directional = Color::Black();
    bool haveDirectional = false;
    pointLights.clear();
    for (const Light* light : Light::Enabled()) {
        if (light->Type() == LightType::Directional) {
            // The first enabled directional light wins and later ones are ignored. With none, the
            // colour stays black and adds nothing.
            if (!haveDirectional) {
                haveDirectional = true;
                direction = light->Transform().Forward();
                directional = light->Color() * light->Intensity();
            }
        } else if (light->Intensity() > 0.0f && light->Range() > 0.0f) {
            pointLights.emplace_back((light->Transform().Position() - eye).SqrMagnitude(), light);
        }
    }
    // Nearest the camera first: a draw takes the first ones that reach it.
    std::sort(pointLights.begin(), pointLights.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const Color ambientLight = RenderSettings::AmbientLight();
    glUniform3f(ambient, ambientLight.r, ambientLight.g, ambientLight.b);
    glUniform3f(lightDirection, direction.x, direction.y, direction.z);
    glUniform3f(lightColor, directional.r, directional.g, directional.b);
    glUniform3f(cameraPosition, eye.x, eye.y, eye.z);
    const Color fogTint = RenderSettings::FogColor();
    // Start, end and the on/off switch travel in one vector, the switch as 1 or 0.
    glUniform3f(fog, RenderSettings::FogStartDistance(), RenderSettings::FogEndDistance(),
                RenderSettings::Fog() ? 1.0f : 0.0f);
    glUniform3f(fogColor, fogTint.r, fogTint.g, fogTint.b);
}

void RenderSystem::State::SetPointLights(const Renderer& renderer, const Mesh& mesh) {
    // The mesh's bounding sphere in the world, to skip the lights that cannot reach it.
    const Transform& transform = renderer.Transform();
    const Vector3 scale = transform.LossyScale();
    const float largestScale = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    const Vector3 center = transform.TransformPoint(mesh.BoundsCenter());
    // Taking the largest scale keeps the sphere big enough for a mesh stretched along one axis,
    // and the absolute values allow for mirrored objects. Half extents of 0.5 each have a length
    // of 0.87, so a scale of (2, 1, 1) gives a radius of about 1.73.
    const float radius = mesh.BoundsExtents().Magnitude() * largestScale;
    float positions[MaxPointLights * 4] = {};
    float colors[MaxPointLights * 3] = {};
    int count = 0;
    for (const auto& [distance, light] : pointLights) {
        // The list is ordered by distance from the camera, so when too many lights reach the mesh,
        // those nearest the camera are kept, not those nearest the mesh.
        if (count == MaxPointLights) {
            break;
        }
        const Vector3 position = light->Transform().Position();
        // A light that just touches the sphere is skipped too. With radius 1.73 and range 10, a
        // light 11.73 or more from the centre is left out.
        if (Vector3::Distance(position, center) >= radius + light->Range()) {
            continue;
        }
        const Color color = light->Color() * light->Intensity();
        positions[count * 4] = position.x;
        positions[count * 4 + 1] = position.y;
        positions[count * 4 + 2] = position.z;
        positions[count * 4 + 3] = light->Range();
        colors[count * 3] = color.r;
        colors[count * 3 + 1] = color.g;
        colors[count * 3 + 2] = color.b;
        ++count;
    }
    // Sent for each mesh even when it is 0, or the mesh would keep the count of the one drawn
    // before it. The arrays can stay stale, as they are uploaded just up to the count.
    glUniform1i(pointCount, renderer.GetMaterial().Lit() ? count : 0);
    if (count > 0) {
        glUniform4fv(pointPositionRange, count, positions);
        glUniform3fv(pointColor, count, colors);
    }
}

// Relies on RenderCamera having put the lit program in use and on SetLights having run for this
// camera; it adds what differs from one mesh to the next.
void RenderSystem::State::DrawMesh(const Renderer& renderer, const Mesh& mesh, Gl::GlMesh& gpu) {
    SetPointLights(renderer, mesh);
    const Material& material = renderer.GetMaterial();
    const Transform& transform = renderer.Transform();
    const Matrix4x4 modelMatrix = ModelMatrix(transform);
    float normals[9];
    NormalMatrix(transform, normals);
    glUniformMatrix4fv(model, 1, GL_FALSE, modelMatrix.Data());
    glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, normals);
    const Color color = material.Color();
    glUniform4f(tint, color.r, color.g, color.b, color.a);
    glUniform1i(litFlag, material.Lit() ? 1 : 0);
    const Vector2 scale = material.MainTextureScale();
    const Vector2 offset = material.MainTextureOffset();
    // Scale goes in the first two components and offset in the last two.
    glUniform4f(uvTransform, scale.x, scale.y, offset.x, offset.y);
    // Unit 0 is the one RenderCamera gives to the texture uniform.
    Gl::GlTexture::Bind(material.MainTexture() ? *material.MainTexture() : *white, 0);
    gpu.Draw();
    ++drawCalls;
}

void RenderSystem::State::DrawOpaque(const Camera& camera) {
    // Near to far, so that depth testing skips the hidden parts of what comes later; unlit
    // backdrops (the sky) last of all, since they lie behind everything.
    const Vector3 eye = camera.Transform().Position();
    opaque.clear();
    for (const Renderer* renderer : Renderer::Enabled()) {
        const RendererKind kind = renderer->Kind();
        if ((kind == RendererKind::Mesh || kind == RendererKind::SkinnedMesh) &&
            camera.DrawsLayer(renderer->GameObject().Layer())) {
            const float distance = (renderer->Transform().Position() - eye).SqrMagnitude();
            // Infinity puts unlit meshes behind the lit ones in the queue. Two of them compare as
            // equal in distance, so their instance ids decide and their order does not flicker
            // between frames.
            opaque.push_back({renderer, renderer->GetMaterial().Lit() ? distance : Mathf::Infinity});
        }
    }
    std::sort(opaque.begin(), opaque.end(), [](const Queued& a, const Queued& b) {
        if (a.distance != b.distance) {
            return a.distance < b.distance;
        }
        return a.renderer->InstanceId() < b.renderer->InstanceId();
    });
    for (const Queued& item : opaque) {
        const Renderer* renderer = item.renderer;
        // Kind() decides the casts here, so a renderer class must report the kind that matches its
        // type. Renderers without a mesh, or with an empty one, are passed over.
        if (renderer->Kind() == RendererKind::Mesh) {
            const auto& mesh = static_cast<const MeshRenderer*>(renderer)->SharedMesh();
            if (mesh && mesh->VertexCount() > 0) {
                DrawMesh(*renderer, *mesh, Gl::GlMesh::Of(*mesh));
            }
        } else {
            const auto& skinned = *static_cast<const SkinnedMeshRenderer*>(renderer);
            if (skinned.SharedMesh() && skinned.SharedMesh()->VertexCount() > 0) {
                const Mesh& mesh = *skinned.SharedMesh();
                DrawMesh(*renderer, mesh,
                         Gl::GlMesh::Morphed(mesh, skinned.MorphedVertices(), skinned.MorphedNormals(),
                                             skinned.MorphVersion(), skinned.GpuSlot()));
            }
        }
    }
}

void RenderSystem::State::DrawSprite(const SpriteRenderer& renderer) {
    const auto& sprite = renderer.Sprite();
    if (!sprite) {
        return;
    }
    const Vector2 size = sprite->Size();
    const Vector2 pivot = sprite->Pivot();
    // The pivot is a fraction of the size and marks the point that sits on the object's position.
    // A sprite of 2 by 1 with pivot (0.5, 0.5) spans -1 to 1 and -0.5 to 0.5; with pivot (0, 0) it
    // spans 0 to 2 and 0 to 1.
    float left = -pivot.x * size.x;
    float right = left + size.x;
    float bottom = -pivot.y * size.y;
    float top = bottom + size.y;
    // Swapping the edges while the texture coordinates keep their corners mirrors the picture
    // within the same rectangle, even when the pivot is off centre.
    if (renderer.FlipX()) {
        std::swap(left, right);
    }
    if (renderer.FlipY()) {
        std::swap(bottom, top);
    }
    const Matrix4x4 placement = ModelMatrix(renderer.Transform());
    const Vector3 corners[4] = {placement.MultiplyPoint3x4({left, bottom, 0}),
                                placement.MultiplyPoint3x4({left, top, 0}), placement.MultiplyPoint3x4({right, top, 0}),
                                placement.MultiplyPoint3x4({right, bottom, 0})};
    batch.SetTexture(sprite->GetTexture().get());
    batch.AddQuad(corners, sprite->UvMin(), sprite->UvMax(),
                  Color32(renderer.Color() * renderer.GetMaterial().Color()));
}

void RenderSystem::State::DrawLine(const LineRenderer& line, const Vector3& eye) {
    const int count = line.PositionCount();
    if (count < 2) {
        return;
    }
    batch.SetTexture(line.GetMaterial().MainTexture().get());
    // A loop visits its first point again at the end to close the ring: 4 points give the indices
    // 0, 1, 2, 3, 0.
    const int points = line.Loop() ? count + 1 : count;
    std::uint32_t previous = 0;
    for (int i = 0; i < points; ++i) {
        const int index = i % count;
        const Vector3 point = line.WorldPosition(index);
        const Vector3 before = line.WorldPosition(std::max(0, i - 1) % count);
        const Vector3 after = line.WorldPosition(std::min(points - 1, i + 1) % count);
        // The direction runs from the neighbour before to the one after, which evens out the bend
        // at inner points; at the two ends it follows the single segment there. Points that
        // coincide give no direction, so a fixed one stands in.
        Vector3 along = (after - before).Normalized();
        if (along == Vector3::Zero()) {
            along = Vector3::Right();
        }
        // At right angles to both the line and the view, so the ribbon turns its flat side to the
        // camera.
        const Vector3 side = Vector3::Cross(along, (eye - point).Normalized()).Normalized();
        // Runs from 0 to 1 by point number, not by length, so unevenly spaced points also spread
        // width and colour unevenly. There are at least two points here, so the divisor is not 0.
        const float t = static_cast<float>(i) / static_cast<float>(points - 1);
        const float halfWidth = Mathf::Lerp(line.StartWidth(), line.EndWidth(), t) * 0.5f;
        const Color32 color(Color::Lerp(line.StartColor(), line.EndColor(), t) * line.GetMaterial().Color());
        const std::uint32_t a = batch.AddVertex(point - side * halfWidth, {t, 0}, color);
        const std::uint32_t b = batch.AddVertex(point + side * halfWidth, {t, 1}, color);
        if (i > 0) {
            // Joins this pair of vertices to the last one with two triangles. Just the lower
            // vertex of a pair is remembered, because its partner is the next number: a and b must
            // be added one right after the other.
            batch.AddTriangle(previous, previous + 1, b);
            batch.AddTriangle(previous, b, a);
        }
        previous = a;
    }
}

void RenderSystem::State::DrawParticles(const ParticleSystem& system, const Vector3& right, const Vector3& up) {
    const Texture* dotTexture =
        system.GetMaterial().MainTexture() ? system.GetMaterial().MainTexture().get() : particle.get();
    batch.SetTexture(dotTexture);
    const Color tintColor = system.GetMaterial().Color();
    for (const Particle& p : system.Particles()) {
        const Vector3 center = system.WorldPosition(p);
        // The quads lie along the camera's own right and up axes, so they face its image plane.
        // Size is the full side length: a size of 2 reaches 1 unit each way. Particles within a
        // system are drawn in stored order, without sorting by depth.
        const Vector3 r = right * (p.size * 0.5f);
        const Vector3 u = up * (p.size * 0.5f);
        const Vector3 corners[4] = {center - r - u, center - r + u, center + r + u, center + r - u};
        batch.AddQuad(corners, {0, 0}, {1, 1}, Color32(p.color * tintColor));
    }
}

// Works as DrawOverlay does, but carries the points into the world first. It adds to the batch
// that DrawTransparent has begun with the camera's matrix, so it neither begins nor flushes one.
void RenderSystem::State::DrawWorldCanvas(const WorldCanvasDraw& canvas) {
    const auto vertices = canvas.list.Vertices();
    const auto indices = canvas.list.Indices();
    for (const UiDrawCommand& command : canvas.list.Commands()) {
        batch.SetTexture(command.texture);
        std::uint32_t first = 0;
        for (std::uint32_t v = 0; v < command.vertexCount; ++v) {
            const UiVertex& vertex = vertices[command.firstVertex + v];
            const Vector3 world = canvas.canvasToWorld.MultiplyPoint3x4({vertex.position.x, vertex.position.y, 0.0f});
            const std::uint32_t added = batch.AddVertex(world, vertex.uv, vertex.color);
            if (v == 0) {
                first = added;
            }
        }
        for (std::uint32_t i = 0; i + 2 < command.indexCount; i += 3) {
            batch.AddTriangle(first + indices[command.firstIndex + i], first + indices[command.firstIndex + i + 1],
                              first + indices[command.firstIndex + i + 2]);
        }
    }
}

void RenderSystem::State::DrawTransparent(const Camera& camera, const Matrix4x4& viewProjectionMatrix) {
    const Vector3 eye = camera.Transform().Position();
    transparent.clear();
    for (const Renderer* renderer : Renderer::Enabled()) {
        const RendererKind kind = renderer->Kind();
        if (kind == RendererKind::Mesh || kind == RendererKind::SkinnedMesh ||
            !camera.DrawsLayer(renderer->GameObject().Layer())) {
            continue;
        }
        transparent.push_back({renderer, nullptr, renderer->SortingOrder(),
                               (renderer->Transform().Position() - eye).SqrMagnitude(), renderer->InstanceId()});
    }
    const std::span<const WorldCanvasDraw> canvases =
        ui != nullptr ? ui->FrameWorldCanvases() : std::span<const WorldCanvasDraw>{};
    for (const WorldCanvasDraw& canvas : canvases) {
        // The queue holds pointers into this span, so the canvases must stay in place until the
        // drawing below is done.
        if (!canvas.list.Empty() && camera.DrawsLayer(canvas.canvas->GameObject().Layer())) {
            transparent.push_back({nullptr, &canvas, canvas.sortingOrder,
                                   (canvas.canvas->Transform().Position() - eye).SqrMagnitude(),
                                   canvas.canvas->InstanceId()});
        }
    }
    // std::sort with a full order: stable_sort would allocate every frame.
    std::sort(transparent.begin(), transparent.end(), [](const QueuedTransparent& a, const QueuedTransparent& b) {
        // A lower sorting order is drawn first whatever the distance; within one order the farther
        // item comes first, so nearer ones blend over it. Distance is measured to the object's
        // position, not to its nearest part.
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.distance != b.distance) {
            return a.distance > b.distance;
        }
        return a.instanceId < b.instanceId;
    });
    const Vector3 right = camera.Transform().Right();
    const Vector3 up = camera.Transform().Up();
    batch.Begin(viewProjectionMatrix, *white);
    for (const QueuedTransparent& item : transparent) {
        if (item.canvas != nullptr) {
            DrawWorldCanvas(*item.canvas);
            continue;
        }
        switch (item.renderer->Kind()) {
            case RendererKind::Sprite: DrawSprite(*static_cast<const SpriteRenderer*>(item.renderer)); break;
            case RendererKind::Line: DrawLine(*static_cast<const LineRenderer*>(item.renderer), eye); break;
            case RendererKind::Particles:
                DrawParticles(*static_cast<const ParticleSystem*>(item.renderer), right, up);
                break;
            // The queue above leaves meshes out, so there is nothing to draw for these kinds.
            case RendererKind::Mesh:
            case RendererKind::SkinnedMesh: break;
        }
    }
    // Must happen before RenderCamera turns depth writing on again, or what is still gathered
    // would be drawn with the wrong state.
    batch.Flush();
}

RenderSystem::RenderSystem() : state_(std::make_unique<State>()) { Camera::SetRenderer(this); }

// The order counts: first cameras stop reaching this object, then the GL objects go while the
// context is still there, and the context ends last.
RenderSystem::~RenderSystem() {
    Camera::SetRenderer(nullptr);
    state_.reset();
    Gl::GlContext::End();
}

void RenderSystem::SetUi(UiFrameSource* ui) {
    state_->ui = ui;
    // Replaces an overlay given to SetOverlay, and a null ui clears it. SetOverlay in turn leaves
    // the ui alone, so its world canvases are still drawn. The lambda keeps the raw pointer, so ui
    // must outlive its use here.
    state_->overlay = ui != nullptr ? OverlaySource([ui] { return &ui->FrameDrawList(); }) : OverlaySource();
}

void RenderSystem::SetOverlay(OverlaySource overlay) { state_->overlay = std::move(overlay); }

int RenderSystem::DrawCalls() const {
    // The batch keeps a running total, so the total at the start of Render is taken off. With 1200
    // draws before, 1207 now and 30 meshes the answer is 37.
    return state_->drawCalls + static_cast<int>(state_->batch.Draws() - state_->batchDrawsBefore);
}

// Blocks until the GPU has carried out the commands issued so far.
void RenderSystem::Finish() const { glFinish(); }

void RenderSystem::Render() {
    state_->drawCalls = 0;
    state_->batchDrawsBefore = state_->batch.Draws();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    // Without a camera nothing else would clear the window, and old contents could show through.
    if (Camera::AllCameras().empty()) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Cameras draw in list order, so a later one covers an earlier one where they overlap, and a
    // camera that fills a texture has to come before the camera that shows it for the picture to
    // be of the same frame.
    for (Camera* camera : Camera::AllCameras()) {
        RenderCamera(*camera);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (state_->overlay) {
        if (const UiDrawList* list = state_->overlay(); list != nullptr && !list->Empty()) {
            state_->DrawOverlay(*list, Screen::Width(), Screen::Height());
        }
    }
}

void RenderSystem::RenderCamera(Camera& camera) {
    State& s = *state_;
    RenderTexture* target = camera.TargetTexture();
    int targetWidth = Screen::Width();
    int targetHeight = Screen::Height();
    if (target != nullptr) {
        Gl::GlFramebuffer::Bind(*target);
        targetWidth = target->Width();
        targetHeight = target->Height();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Rect rect = camera.ViewportRect();
    // The viewport is a fraction of the target: x = 0.5 on a target 1280 wide starts at pixel 640.
    const int x = Mathf::RoundToInt(rect.x * static_cast<float>(targetWidth));
    const int y = Mathf::RoundToInt(rect.y * static_cast<float>(targetHeight));
    glViewport(x, y, camera.PixelWidth(), camera.PixelHeight());
    // glClear ignores the viewport but obeys the scissor box, so this keeps one camera from wiping
    // another's part of the target. It is switched off again before drawing.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, camera.PixelWidth(), camera.PixelHeight());
    // glClear leaves the depth buffer alone while depth writing is off.
    glDepthMask(GL_TRUE);
    if (camera.ClearFlags() == CameraClearFlags::SolidColor) {
        const Color background = camera.BackgroundColor();
        glClearColor(background.r, background.g, background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.ClearFlags() == CameraClearFlags::Depth) {
        // Keeps the colours already there, so this camera draws over the picture of an earlier
        // one.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    const CameraProjection projection = camera.Projection();
    // The view matrix stands on the right because it applies first: world to camera, then camera
    // to clip space.
    const Matrix4x4 viewProjectionMatrix = projection.ProjectionMatrix() * projection.ViewMatrix();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Needed again for each camera, before the first uniform is set, because the batch draws in
    // between.
    s.lit.Use();
    glUniformMatrix4fv(s.viewProjection, 1, GL_FALSE, viewProjectionMatrix.Data());
    glUniform1i(s.texture, 0);
    s.SetLights(camera.Transform().Position());
    s.DrawOpaque(camera);

    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: 0.5 drawn over an alpha of 0 gives
    // 0.5, where the colour factors would give 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent things are still hidden by opaque ones in front, but no longer block each other;
    // their sorted order does the work instead.
    glDepthMask(GL_FALSE);
    s.DrawTransparent(camera, viewProjectionMatrix);
    glDepthMask(GL_TRUE);

    if (target != nullptr) {
        Gl::GlFramebuffer::ReadBack(*target);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

// Copies the part that the texture and the window share, starting at the bottom left. Pixels of a
// larger texture outside that part are not written.
void RenderSystem::ReadScreen(Texture& into) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const int width = std::min(into.Width(), Screen::Width());
    const int height = std::min(into.Height(), Screen::Height());
    if (width == into.Width()) {
        // This works in one call because a row read from the screen is exactly as long as a row of
        // the texture.
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, into.EditPixels32().data());
    } else {
        for (int row = 0; row < height; ++row) {
            // glReadPixels packs rows at the width it reads, so a wider texture is filled row by
            // row. With a window 800 wide and a texture 1024 wide, the second row must start at
            // pixel 1024, not at 800.
            glReadPixels(0, row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                         into.EditPixels32().data() + static_cast<std::ptrdiff_t>(row) * into.Width());
        }
    }
    into.Apply();
}

}  // namespace Engine
