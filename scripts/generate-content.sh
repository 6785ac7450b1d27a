#!/usr/bin/env bash
# Builds the content generator and writes the generated assets (settings, localization terms, level data
# and artwork databases) into assets/ and the generated sources (remote defaults) into the tree. Commit
# the result: a test regenerates them and compares the bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# A build folder of its own, so that the options of the release build stay as they are.
cmake --preset release -B build/content-gen -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF >/dev/null
cmake --build build/content-gen -j "$(nproc)" --target generate_content
build/content-gen/tools/content_gen/generate_content --output assets --sources .
