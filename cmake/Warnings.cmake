# ac_warnings(target): our code compiles with warnings on, as errors when AC_WERROR is set (CI
# sets it; it is off by default so that a newer or older compiler's new warning never stops
# someone's build).
function(ac_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
  # g++ 12, optimising, reports impossible overlaps (of 2^63 bytes) in libstdc++'s inlined
  # std::string code for "literal" + std::string, a known fault of that release; its -Wrestrict is
  # unusable there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(AC_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# ac_glob_sources(var dir): every .cpp under dir of this target, re-globbed when files are added.
function(ac_glob_sources var dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  # Sources in a web/ folder are the web target's, Sdl*.cpp the desktop's.
  if(EMSCRIPTEN)
    list(FILTER sources EXCLUDE REGEX "/Sdl[^/]*\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "/web/[^/]*\\.cpp$")
  endif()
  set(${var} ${sources} PARENT_SCOPE)
endfunction()
