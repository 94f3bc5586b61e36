# The browser build (emcmake with tools/web/toolchain.sh): the game alone, as one page, its wasm
# and its assets packed as a data file. The libraries come from tools/web/build-libraries.sh in
# BT_WEB_SYSROOT. Files that only a desktop or the backend can run stay out; each folder's web/
# holds the browser's own version of what it replaces, behind the same header.
set(BT_WEB_SYSROOT "" CACHE PATH "Folder the browser build's libraries were installed into")
if(NOT EXISTS "${BT_WEB_SYSROOT}/lib/libSDL2.a")
  message(FATAL_ERROR "BT_WEB_SYSROOT must name the libraries tools/web/build-libraries.sh built (make web does)")
endif()

# CLI11 is header-only; build-game.sh links its headers, and no other of the machine's, into a folder.
set(BT_WEB_CLI11_INCLUDE "" CACHE PATH "Folder holding CLI/ (CLI11's headers) and nothing else")
set(BT_ASSETS_DIR ${CMAKE_SOURCE_DIR}/assets)
set(web_folders engine src app)
set(sources)
foreach(folder ${web_folders})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND sources ${folder_sources})
endforeach()

# Desktop pieces (the web/ folder beside each holds its browser version, except for what a browser
# has no use for: the embedded backend, the WebKit module, GeoClue, the key pin).
set(desktop_only
  app/ApplicationLoop.cpp
  app/CommandLine.cpp
  app/game/GameModes.cpp
  engine/core/TemplateParse.cpp
  engine/device/BrowserLaunch.cpp
  engine/http/HttpClient.cpp
  engine/http/KeyPin.cpp
  engine/http/UrlParts.cpp
  engine/location/DeviceLocation.cpp
  engine/location/GeoClueLocation.cpp
  engine/platform/PixelsSideBySide.cpp
  engine/platform/X11Window.cpp
  engine/render/PictureDecodeQueue.cpp
  engine/services/FolderFlush.cpp
  engine/services/SealedCredentialFile.cpp
  engine/webview/GtkWebView.cpp
  src/net/EmbeddedBackend.cpp)
# The account layer's own browser pieces say which desktop files they stand in for, and what the
# page needs for them.
include(${CMAKE_SOURCE_DIR}/cmake/WebVariants.cmake)
list(APPEND desktop_only ${BT_WEB_REPLACED_FILES})
list(REMOVE_DUPLICATES desktop_only)
foreach(file ${desktop_only})
  list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${file})
endforeach()
# The command line's automation (the bot, its report, scripts) has no use in a page.
list(FILTER sources EXCLUDE REGEX "/(src|app)/autoplay/|/app/(ScriptDriver|Expectation)\\.cpp$")

add_executable(bridgetrades ${sources})
# The engine's fonts (Debian's fonts-dejavu-core) go into the data file at the path it opens them by.
set(web_fonts)
foreach(font DejaVuSans DejaVuSans-Bold)
  set(file /usr/share/fonts/truetype/dejavu/${font}.ttf)
  list(APPEND web_fonts "SHELL:--preload-file ${file}@${file}")
endforeach()
target_include_directories(bridgetrades PRIVATE ${CMAKE_SOURCE_DIR} ${BT_WEB_SYSROOT}/include ${BT_WEB_SYSROOT}/include/SDL2
                                                ${CMAKE_SOURCE_DIR}/tools/web/include ${BT_WEB_CLI11_INCLUDE})
target_compile_definitions(bridgetrades PRIVATE BT_VERSION="${PROJECT_VERSION}")
# The coroutine shim (tools/web/include) rests on the experimental names clang 14 warns about;
# coroutines' symmetric transfer needs WebAssembly tail calls.
target_compile_options(bridgetrades PRIVATE -Wall -Wextra -Wno-missing-field-initializers -Wno-deprecated-experimental-coroutine
                                            -fexceptions -mtail-call)
# No windowed web view module exists in the browser: opening one fails with its log line, and the
# overlay goes on without the page.
target_compile_definitions(bridgetrades PRIVATE BT_WINDOWED_VIEW_MODULE_NAME="none" BT_WINDOWED_VIEW_MODULE_FOLDER=".")
if(BT_WERROR)
  target_compile_options(bridgetrades PRIVATE -Werror)
endif()
set(web_libraries SDL2_ttf SDL2_image SDL2 freetype png16 jpeg z pugixml)
list(TRANSFORM web_libraries PREPEND ${BT_WEB_SYSROOT}/lib/lib)
list(TRANSFORM web_libraries APPEND .a)
target_link_libraries(bridgetrades PRIVATE ${web_libraries})
# Debian's emscripten 3.1.6 fails in its HTML minifier (MINIFY_HTML); the page is small anyway.
# The data file is kept in IndexedDB between visits (--use-preload-cache).
# SDL's audio for the page calls two of emscripten's script helpers, which its own port of SDL
# would have asked for (their names start with "$", kept out of the build files' quoting in a list).
target_link_options(bridgetrades PRIVATE -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/tools/web/library-functions.json)
target_link_options(bridgetrades PRIVATE -fexceptions -mtail-call -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
  -lidbfs.js -sMIN_WEBGL_VERSION=1 -sMINIFY_HTML=0
  "SHELL:--preload-file ${BT_ASSETS_DIR}@/assets" ${web_fonts} --use-preload-cache
  --shell-file ${CMAKE_SOURCE_DIR}/tools/web/page.html ${BT_WEB_LINK_OPTIONS})
set(page_scripts ${CMAKE_SOURCE_DIR}/tools/web/page.js ${CMAKE_SOURCE_DIR}/tools/web/data-folder.js ${BT_WEB_PRE_JS})
foreach(script ${page_scripts})
  target_link_options(bridgetrades PRIVATE "SHELL:--pre-js ${script}")
endforeach()
# The page is the folder's index.html, beside index.js, index.wasm and index.data.
set(BT_WEB_OUTPUT_DIR ${CMAKE_BINARY_DIR} CACHE PATH "Folder that receives the page, its script, wasm and data")
set_target_properties(bridgetrades PROPERTIES OUTPUT_NAME index SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${BT_WEB_OUTPUT_DIR}
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/tools/web/page.html;${page_scripts}")
