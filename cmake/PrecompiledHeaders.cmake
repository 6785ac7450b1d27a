# Precompiled headers: the third-party headers that most files include cost more to parse than the
# files themselves (JSON, fmt, GoogleTest and GoogleMock, the big standard ones). One header set is
# compiled for the libraries and one, with the test frameworks on top, for the test code; every other
# target reuses one of the two, which needs the same compile flags (sanitizers, warnings, standard)
# and holds for every target of one build folder.
# The release preset builds without them, so that a file that forgets an include still fails there.
option(GAME_PRECOMPILED_HEADERS "Precompile the heavy third-party and standard headers" ON)

set(GAME_LIBRARY_PCH_HEADERS
  <algorithm> <cstdint> <functional> <map> <memory> <optional> <stdexcept> <string> <string_view>
  <utility> <vector> <fmt/format.h> <nlohmann/json.hpp>)
set(GAME_TEST_PCH_HEADERS ${GAME_LIBRARY_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# game_precompile_headers(target LIBRARY|TEST) : compiles the header set of that kind for the target
function(game_precompile_headers target kind)
  if(GAME_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${GAME_${kind}_PCH_HEADERS})
  endif()
endfunction()

# game_reuse_precompiled_headers(target from) : the target uses the header set compiled for `from`
function(game_reuse_precompiled_headers target from)
  if(GAME_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

# The libraries' set is compiled by a target of its own: a library's private definitions (box2d's on
# engine) would make the compiler refuse the file in the targets without them.
if(GAME_PRECOMPILED_HEADERS)
  add_library(game_library_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(game_library_pch PRIVATE nlohmann_json::nlohmann_json fmt::fmt)
  game_precompile_headers(game_library_pch LIBRARY)
endif()
