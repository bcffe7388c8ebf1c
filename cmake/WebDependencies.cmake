# The web target's libraries (an emscripten build): Bullet, utf8proc, fmt and stb built from Debian's
# source packages by scripts/web-deps.sh into AC_WEB_DEPS, header-only ones linked in there too.
# The browser gives the window, the GL context (WebGL2) and the sound (emscripten's OpenAL), so the
# desktop's SDL2 and epoxy have no part here; their targets stand for emscripten's own libraries.
set(AC_WEB_DEPS "$ENV{HOME}/.cache/aircombat/web-deps/emscripten-${EMSCRIPTEN_VERSION}" CACHE PATH
    "The prefix scripts/web-deps.sh built the web target's libraries into")
if(NOT EXISTS ${AC_WEB_DEPS}/lib/libBulletDynamics.a OR NOT EXISTS ${AC_WEB_DEPS}/lib/libstb.a)
  message(FATAL_ERROR "No web libraries in ${AC_WEB_DEPS}: run scripts/web-deps.sh first")
endif()

# web_library(target [LIBS name...]): headers from the prefix, static libraries from its lib/.
function(web_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBS")
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${AC_WEB_DEPS}/include)
  foreach(lib IN LISTS arg_LIBS)
    target_link_libraries(${target} INTERFACE ${AC_WEB_DEPS}/lib/lib${lib}.a)
  endforeach()
endfunction()

web_library(fmt::fmt LIBS fmt)
web_library(nlohmann_json::nlohmann_json)
web_library(glm::glm)
web_library(PkgConfig::STB LIBS stb)
target_include_directories(PkgConfig::STB SYSTEM INTERFACE ${AC_WEB_DEPS}/include/stb)
web_library(PkgConfig::UTF8PROC LIBS utf8proc)
target_compile_definitions(PkgConfig::UTF8PROC INTERFACE UTF8PROC_STATIC)
web_library(Bullet::Bullet LIBS BulletDynamics BulletCollision LinearMath)
target_include_directories(Bullet::Bullet SYSTEM INTERFACE ${AC_WEB_DEPS}/include/bullet)

add_library(SDL2::SDL2 INTERFACE IMPORTED GLOBAL)
add_library(PkgConfig::EPOXY INTERFACE IMPORTED GLOBAL)
target_link_options(PkgConfig::EPOXY INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
add_library(OpenAL::OpenAL INTERFACE IMPORTED GLOBAL)
target_link_libraries(OpenAL::OpenAL INTERFACE openal)

# Errors are exceptions throughout; emscripten's libc++ has only the experimental coroutines, and
# the C++20 parts it lacks come from StdCompat.h.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine
                    "SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/web/StdCompat.h")
add_link_options(-fexceptions)
