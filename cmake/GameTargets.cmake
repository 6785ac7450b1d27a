# Sources are found by folder so that adding a class needs no build edit.
# Every *_test.cpp below a subsystem folder goes into that folder's test executable.

# game_collect_sources(OUT folder...) : non-test .cpp files below the folders
function(game_collect_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(FILTER found EXCLUDE REGEX "_test\\.cpp$")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# game_add_test_suite(name folder [EXCLUDE regex] LIBS libs...) : one test executable per subsystem folder
function(game_add_test_suite name dir)
  cmake_parse_arguments(ARG "" "EXCLUDE" "LIBS" ${ARGN})
  if(NOT GAME_BUILD_TESTS)
    return()
  endif()
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*_test.cpp")
  if(ARG_EXCLUDE)
    list(FILTER tests EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT tests)
    return()
  endif()
  add_executable(${name}_tests ${tests})
  target_link_libraries(${name}_tests PRIVATE ${ARG_LIBS} game_test_support GTest::gtest GTest::gmock)
  game_reuse_precompiled_headers(${name}_tests game_test_support)
  gtest_discover_tests(${name}_tests
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "GAME_ASSETS_DIR=${PROJECT_SOURCE_DIR}/assets")
endfunction()
