#!/usr/bin/env bash
# The engine under the sanitizers, built with clang: every engine test under AddressSanitizer
# and UndefinedBehaviorSanitizer (build/sanitize, which also holds the fuzz targets), and the
# threaded rendering test under ThreadSanitizer (build/tsan). Fails on any report.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitize_build.sh

configure_sanitize
cmake --build build/sanitize --target engine_tests
ASAN_OPTIONS=detect_leaks=1 build/sanitize/engine/engine_tests --gtest_brief=1

cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$SANITIZE_OPTIMIZATION" -DCMAKE_CXX_COMPILER="$CLANG" \
  -DLODRA_TESTS=ON -DLODRA_THREAD_SANITIZE=ON
cmake --build build/tsan --target threaded_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" build/tsan/engine/threaded_tests
