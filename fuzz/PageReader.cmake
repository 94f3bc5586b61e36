# fuzz_page_reader: the headless web view's page reader (seeds in fuzz/corpus/page_reader).
#   build-fuzz/fuzz/fuzz_page_reader fuzz/corpus/page_reader -max_total_time=60
include(${CMAKE_CURRENT_LIST_DIR}/FuzzTarget.cmake)
bt_fuzz_target(fuzz_page_reader ${CMAKE_CURRENT_LIST_DIR}/PageReaderFuzz.cpp ${CMAKE_SOURCE_DIR}/engine/webview/PageReader.cpp)
