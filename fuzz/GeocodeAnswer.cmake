# fuzz_geocode_answer: geocoding answers and "LAT,LNG" positions (seeds in fuzz/corpus/geocode_answer).
#   build-fuzz/fuzz/fuzz_geocode_answer fuzz/corpus/geocode_answer -max_total_time=60
include(${CMAKE_CURRENT_LIST_DIR}/FuzzTarget.cmake)
bt_fuzz_target(fuzz_geocode_answer ${CMAKE_CURRENT_LIST_DIR}/GeocodeAnswerFuzz.cpp
  ${CMAKE_SOURCE_DIR}/engine/http/JsonReader.cpp
  ${CMAKE_SOURCE_DIR}/engine/location/ParsePosition.cpp
  ${CMAKE_SOURCE_DIR}/src/location/GeocodeAnswer.cpp)
