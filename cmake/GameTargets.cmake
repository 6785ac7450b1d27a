# Sources are found by folder so that adding a class needs no build edit.
# Every *_test.cpp below a subsystem folder goes into that folder's test executable.

# A batch of sanitized test files, or the link of a sanitized executable, takes up to about 2.5 GB:
# a job pool keeps as many of them at once as the machine's memory holds (Ninja only).
cmake_host_system_information(RESULT GAME_MEMORY_MB QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR GAME_HEAVY_JOBS "${GAME_MEMORY_MB} / 3000")
if(GAME_HEAVY_JOBS LESS 1)
  set(GAME_HEAVY_JOBS 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS game_heavy_jobs=${GAME_HEAVY_JOBS})
set(CMAKE_JOB_POOL_LINK game_heavy_jobs)

option(GAME_UNITY_TESTS "Compile the test files of each test executable in batches" ON)
set(GAME_TEST_UNITY_BATCH_SIZE 8 CACHE STRING "Test files compiled together in one batch")
# Test files whose file-local helpers clash with a neighbour's in a batch (same names in anonymous
# namespaces, a namespace that hides another); they compile on their own.
set(GAME_TESTS_COMPILED_ALONE_LIST
  core/data/rewards/RewardData_test.cpp
  core/signals/catalogue/GameplaySignals_test.cpp
  core/utils/GameResources_test.cpp
  engine/events/Subscription_test.cpp
  engine/objects/GameObject_test.cpp
  gameplay/rockets/RocketWidget_test.cpp
  sdk/modules/ads/MediationAdPlatform_test.cpp)
list(JOIN GAME_TESTS_COMPILED_ALONE_LIST "|" GAME_TESTS_COMPILED_ALONE)
string(REPLACE "." "\\." GAME_TESTS_COMPILED_ALONE "/(${GAME_TESTS_COMPILED_ALONE})$")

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
  # Test files share the test frameworks' heavy inline code: compiled a batch at a time, it is
  # compiled and instrumented once per batch instead of once per file.
  set_target_properties(${name}_tests PROPERTIES
    UNITY_BUILD ${GAME_UNITY_TESTS} UNITY_BUILD_BATCH_SIZE ${GAME_TEST_UNITY_BATCH_SIZE}
    JOB_POOL_COMPILE game_heavy_jobs)
  set(alone ${tests})
  list(FILTER alone INCLUDE REGEX "${GAME_TESTS_COMPILED_ALONE}")
  set_source_files_properties(${alone} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC takes the files of a batch for headers and warns about their anonymous-namespace members.
    target_compile_options(${name}_tests PRIVATE
      $<$<BOOL:$<TARGET_PROPERTY:UNITY_BUILD>>:-Wno-subobject-linkage>)
  endif()
  # One CTest test per executable, run whole in shuffled order (GTEST_RANDOM_SEED=N replays an order);
  # docs/architecture.md (Build) says why not one process per test. The larger ones start first.
  add_test(NAME ${name}_tests COMMAND ${name}_tests --gtest_shuffle)
  list(LENGTH tests test_files)
  set_tests_properties(${name}_tests PROPERTIES
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    ENVIRONMENT "GAME_ASSETS_DIR=${PROJECT_SOURCE_DIR}/assets"
    COST ${test_files}
    TIMEOUT 1800)
endfunction()
