# ac_warnings(target): our code compiles with warnings on, as errors when AC_WERROR is set.
function(ac_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
  if(AC_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# ac_glob_sources(var dir): every .cpp under dir, re-globbed when files are added.
function(ac_glob_sources var dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${var} ${sources} PARENT_SCOPE)
endfunction()
