# fuzz_overlay_texts: the overlay's text file reader (seeds in fuzz/corpus/overlay_texts).
#   build-fuzz/fuzz/fuzz_overlay_texts fuzz/corpus/overlay_texts -max_total_time=60
if(BT_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_executable(fuzz_overlay_texts ${CMAKE_CURRENT_LIST_DIR}/OverlayTextsFuzz.cpp
    ${CMAKE_SOURCE_DIR}/engine/http/JsonReader.cpp
    ${CMAKE_SOURCE_DIR}/src/overlay/LocalizationFile.cpp)
  target_include_directories(fuzz_overlay_texts PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(fuzz_overlay_texts PRIVATE nlohmann_json::nlohmann_json)
  target_compile_options(fuzz_overlay_texts PRIVATE -fsanitize=fuzzer,address,undefined -g)
  target_link_options(fuzz_overlay_texts PRIVATE -fsanitize=fuzzer,address,undefined)
  bt_warnings(fuzz_overlay_texts)
endif()
