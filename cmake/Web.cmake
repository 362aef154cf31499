# The browser build (configured through emcmake by scripts/web.sh). Everything compiles against the
# compatibility headers for the toolchain's older standard library (engine/web/compat), with exceptions on.
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/engine/web/compat")
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine -Wno-unknown-warning-option)
add_link_options(-fexceptions)

# velmora_web_page(TARGET): the game as a page: index.html from web/shell.html, the .js loader, the .wasm
# and one data file with the resources and the fonts, at the paths the game looks in.
function(velmora_web_page target)
  set(web "${PROJECT_SOURCE_DIR}/web")
  set(fonts /usr/share/fonts/truetype/dejavu)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html")
  target_link_options(${target} PRIVATE
    -O3 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web
    -sMINIFY_HTML=0  # the toolchain's HTML minifier crashes
    "--shell-file=${web}/shell.html"
    "--preload-file=${PROJECT_SOURCE_DIR}/resources@/resources"
    "--preload-file=${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "--preload-file=${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${web}/shell.html")
  file(GLOB_RECURSE resources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${resources})
  # The page's manifest and icons, beside it.
  foreach(file manifest.webmanifest icon.svg icon-192.png icon-512.png)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${web}/${file}" "$<TARGET_FILE_DIR:${target}>/${file}")
  endforeach()
endfunction()
