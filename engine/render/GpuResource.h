#pragma once
// The GL side of a CPU-side resource (texture, mesh buffers, framebuffer), made lazily by the
// renderer. Only the renderer knows the concrete types; the owner just destroys it.
namespace Engine {

class GpuResource {
public:
    GpuResource() = default;
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;
    virtual ~GpuResource() = default;
};

}  // namespace Engine
