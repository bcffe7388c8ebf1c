#pragma once
// The GL functions the renderer calls: through epoxy on the desktop (GL 3.3 core or GL ES 3.0),
// the browser's WebGL2 (GL ES 3.0) on the web target.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace Engine::Gl {

// Desktop GL rather than GL ES (shaders choose their version line by it).
inline bool IsDesktopGl() {
#if defined(__EMSCRIPTEN__)
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

}  // namespace Engine::Gl
