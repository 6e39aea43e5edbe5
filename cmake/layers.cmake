# cm_library(NAME SOURCES... DEPENDS deps...): one library per folder, its dependencies declared.
function(cm_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE})
endfunction()

# cm_test(NAME [GL] SOURCES... DEPENDS deps...): a GoogleTest executable registered with CTest.
# GL marks tests that draw through the GL driver: its worker threads make the leak checker fail
# at random and it keeps its own allocations until exit, so those tests run without leak checks;
# they carry the label `gl`.
function(cm_test name)
  cmake_parse_arguments(ARG "GL" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  set(labels "")
  if(ARG_GL)
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/no_leak_check.cpp)
    set(labels gl)
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "CM_ASSETS=${CM_ASSET_DIR}" LABELS "${labels}")
endfunction()

# The test rig: the whole engine, for tests that play the real thing.
function(cm_rig_test name)
  cm_test(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE engine_input engine_physics engine_navigation engine_animation engine_ui
                                        engine_graphics engine_audio platform_image)
endfunction()
