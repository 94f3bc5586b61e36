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

function(bt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(BT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Components register themselves from static initialisers in their own files; shared libraries
# keep every such file, where a static archive would drop the ones no code names.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_link_options(-Wl,--no-as-needed)
# A library's calls to its own functions bind inside it at link time: no symbol look-up for them
# at start-up and no PLT hop in hot loops (Time(), World::Current()). Data, such as the static
# locals of inline functions, still binds once across libraries.
set(CMAKE_SHARED_LINKER_FLAGS "${CMAKE_SHARED_LINKER_FLAGS} -Wl,-Bsymbolic-functions")

# bt_library(NAME DIR dir [DEPS ...]): a shared library of every .cpp in DIR.
function(bt_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  bt_warnings(${name})
endfunction()

# bt_test(NAME DIR dir [DEPS ...]): one GoogleTest program of every .cpp in DIR, registered with CTest.
function(bt_test name)
  if(NOT BT_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE BT_ASSETS_DIR="${BT_ASSETS_DIR}" BT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  bt_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# bt_bench(NAME SOURCES ... [DEPS ...]): a Google Benchmark program.
function(bt_bench name)
  if(NOT BT_BUILD_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE BT_ASSETS_DIR="${BT_ASSETS_DIR}")
  bt_warnings(${name})
endfunction()
