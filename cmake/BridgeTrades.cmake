# Shared helpers for the project's CMake files.

option(BT_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(BT_BUILD_FUZZ "Build the libFuzzer targets (clang only); every library is instrumented for them" OFF)
# Shared libraries leave the sanitizer runtime to the executable that loads them.
if(BT_SANITIZE OR BT_BUILD_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(BT_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BT_BUILD_FUZZ needs clang, e.g. CC=clang-14 CXX=clang++-14 (or `make fuzz`)")
  endif()
  # clang 14 cannot emit the function-type check's prologue beside the fuzzer's coverage tables
  # in coroutines ("Cannot represent a difference across sections").
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

set(BT_ASSETS_DIR ${CMAKE_SOURCE_DIR}/assets CACHE PATH "Folder of packaged resources")

# The build tree has the installed layout where programs look for their files: the web view module
# in lib/bridgetrades/, the assets (a link to the source tree's) in
# share/bridgetrades/, each found from the executable's folder, so that no build path is compiled in.
set(BT_PRIVATE_LIBRARY_DIR lib/bridgetrades)
set(BT_DATA_DIR share/bridgetrades)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${BT_PRIVATE_LIBRARY_DIR})
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share)
file(CREATE_LINK ${BT_ASSETS_DIR} ${CMAKE_BINARY_DIR}/${BT_DATA_DIR} SYMBOLIC)

# __FILE__ in headers we include (OpenSSL's OPENSSL_free, assertions) would carry the source and
# build folders into the installed programs; name files from the source root instead.
add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/= -fmacro-prefix-map=${CMAKE_BINARY_DIR}/=)

function(bt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(BT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Every library is a static archive, compiled once; a program takes from it only the files that it
# uses, and calls into it directly. No component needs its file kept by force: the modules' register
# functions name their types (see engine/core/Reflection.h).

# bt_add_library(NAME SOURCES ... [DEPS ...]): the static library NAME. DEPS are the project's
# libraries and outside targets (with "::").
function(bt_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  bt_warnings(${name})
  bt_declare_layer(${name} LIBRARY SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS})
  add_dependencies(${name} include_check)
endfunction()

# bt_drop_web_variants(LIST): removes from the list the browser build's own files (in web/ folders),
# which stand in there for desktop ones.
function(bt_drop_web_variants list)
  set(files ${${list}})
  list(FILTER files EXCLUDE REGEX "/web/")
  set(${list} ${files} PARENT_SCOPE)
endfunction()

# bt_drop_web_variants(LIST): removes from the list the browser build's own files (in web/ folders),
# which stand in there for desktop ones.
function(bt_drop_web_variants list)
  set(files ${${list}})
  list(FILTER files EXCLUDE REGEX "/web/")
  set(${list} ${files} PARENT_SCOPE)
endfunction()

# bt_library(NAME DIR dir [HEADERS ...] [DEPS ...]): bt_add_library over every .cpp in DIR, with
# HEADERS outside DIR that are NAME's own (for the include check).
function(bt_library name)
  cmake_parse_arguments(ARG "" "DIR" "HEADERS;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  bt_drop_web_variants(sources)
  bt_add_library(${name} SOURCES ${sources} ${ARG_HEADERS} DEPS ${ARG_DEPS})
endfunction()

# bt_runtime_module(LIBRARY MODULE): LIBRARY's code opens MODULE (a MODULE library) at run time, so
# every program that links LIBRARY needs it built; a program's build waits for its libraries'
# dependencies.
function(bt_runtime_module library module)
  add_dependencies(${library} ${module})
endfunction()

# bt_test(NAME DIR dir [DEPS ...]): one GoogleTest program of every .cpp in DIR, registered with
# CTest. Its main (bt_test_main, tests/support/TestMain.cpp) registers the game's types before the
# first test.
function(bt_test name)
  if(NOT BT_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  # SourceAssets.cpp first: its initialiser names the assets before any other file's runs.
  add_executable(${name} ${CMAKE_SOURCE_DIR}/tests/SourceAssets.cpp ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} bt_test_main)
  target_compile_definitions(${name} PRIVATE BT_ASSETS_DIR="${BT_ASSETS_DIR}" BT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  bt_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# bt_bench(NAME SOURCES ... [DEPS ...]): a Google Benchmark program, whose main (bt_bench_main,
# bench/support/BenchMain.cpp) registers the game's types first.
function(bt_bench name)
  if(NOT BT_BUILD_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${CMAKE_SOURCE_DIR}/tests/SourceAssets.cpp ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} bt_bench_main)
  target_compile_definitions(${name} PRIVATE BT_ASSETS_DIR="${BT_ASSETS_DIR}")
  bt_warnings(${name})
endfunction()

# bt_declare_layer(NAME [LIBRARY] SOURCES ... DEPS ...): records which sources make NAME and which
# project libraries it links, for the include check (tools/build/check_includes.py). Outside
# targets (with "::") are left out: their headers are not the project's.
function(bt_declare_layer name)
  cmake_parse_arguments(ARG "LIBRARY" "" "SOURCES;DEPS" ${ARGN})
  list(FILTER ARG_DEPS EXCLUDE REGEX "::")
  set_property(GLOBAL APPEND PROPERTY BT_LAYER_TARGETS ${name})
  set_property(GLOBAL PROPERTY BT_LAYER_SOURCES_${name} ${ARG_SOURCES})
  set_property(GLOBAL PROPERTY BT_LAYER_DEPS_${name} ${ARG_DEPS})
  set_property(GLOBAL PROPERTY BT_LAYER_LIBRARY_${name} ${ARG_LIBRARY})
endfunction()

# Every build first checks that each include of engine/, src/, app/ and server/ stays within the
# folders' layers and the dependencies declared here; the libraries compile only once it passes.
add_custom_target(include_check ALL DEPENDS ${CMAKE_BINARY_DIR}/include_check.stamp)
# bt_check_includes(): writes the graph and the check's command, once every target is declared.
function(bt_check_includes)
  get_property(targets GLOBAL PROPERTY BT_LAYER_TARGETS)
  set(json "{}")
  foreach(target ${targets})
    get_property(sources GLOBAL PROPERTY BT_LAYER_SOURCES_${target})
    get_property(deps GLOBAL PROPERTY BT_LAYER_DEPS_${target})
    get_property(library GLOBAL PROPERTY BT_LAYER_LIBRARY_${target})
    set(entry "{\"sources\": [], \"deps\": [], \"library\": false}")
    foreach(key_list "sources;${sources}" "deps;${deps}")
      list(POP_FRONT key_list key)
      set(index 0)
      foreach(item ${key_list})
        string(JSON entry SET "${entry}" ${key} ${index} "\"${item}\"")
        math(EXPR index "${index} + 1")
      endforeach()
    endforeach()
    if(library)
      string(JSON entry SET "${entry}" library true)
    endif()
    string(JSON json SET "${json}" ${target} "${entry}")
  endforeach()
  set(graph ${CMAKE_BINARY_DIR}/include_graph.json)
  file(CONFIGURE OUTPUT ${graph} CONTENT "${json}\n")
  set(checked)
  foreach(folder engine src app server)
    file(GLOB_RECURSE folder_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.hpp
         ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND checked ${folder_files})
  endforeach()
  set(script ${CMAKE_SOURCE_DIR}/tools/build/check_includes.py)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/include_check.stamp
    COMMAND ${BT_PYTHON3} ${script} ${graph} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/include_check.stamp
    DEPENDS ${script} ${graph} ${checked}
    COMMENT "Checking includes against the declared dependencies")
endfunction()
