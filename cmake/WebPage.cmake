# ac_web_page(target): the web target's game as a folder of static files, site/ in the build
# folder: index.html (the page), <target>.js, <target>.wasm and <target>.data (the assets and the
# default font, packed at /assets).
set(AC_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)

function(ac_web_page target)
  set(site ${CMAKE_BINARY_DIR}/site)
  set(page ${CMAKE_CURRENT_SOURCE_DIR}/${target}/web/index.html)
  set_target_properties(${target} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${site})
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sEXIT_RUNTIME=0
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    "SHELL:--preload-file ${AC_ASSETS_DIR}@/assets"
    "SHELL:--preload-file ${AC_WEB_FONT}@/assets/fonts/DejaVuSans.ttf")
  # The packed assets change with any file under assets/.
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${AC_ASSETS_DIR}/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${assets} ${AC_WEB_FONT})
  add_custom_command(OUTPUT ${site}/index.html COMMAND ${CMAKE_COMMAND} -E copy ${page} ${site}/index.html
                     DEPENDS ${page} COMMENT "Copying the web page")
  add_custom_target(${target}_page ALL DEPENDS ${site}/index.html)
endfunction()
