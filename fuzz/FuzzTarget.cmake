# bt_fuzz_target(NAME SOURCES ...): a libFuzzer program of the harness and the readers it drives,
# all compiled with the fuzzer's instrumentation (clang only, with -DBT_BUILD_FUZZ=ON).
include_guard()
function(bt_fuzz_target name)
  if(NOT (BT_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
    return()
  endif()
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE nlohmann_json::nlohmann_json)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -g)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  bt_warnings(${name})
endfunction()
