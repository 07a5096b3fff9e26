#!/usr/bin/env bash
# Sets the machine up, then runs every test: the engine's C++ tests, then the Python tests and the
# gallery from the installed wheel, then a short run of every fuzz target, then the engine tests
# under the sanitizers. Fails if any of them fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
export PIP_BREAK_SYSTEM_PACKAGES=1

cmake -S . -B build/engine-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLODRA_TESTS=ON
cmake --build build/engine-tests
ctest --test-dir build/engine-tests --output-on-failure --no-tests=error

# The package's tests, the examples in its docstrings and the gallery run from the wheel,
# installed into a fresh virtual environment after a check that it carries every library it needs.
bash scripts/wheel.sh build/dist
bash scripts/wheel_check.sh build/dist
# Static types of the public package (the gallery included) and of its tests.
(cd python && python3 -m mypy --strict lodra tests/public)

# A minute of every fuzz target, under AddressSanitizer and UndefinedBehaviorSanitizer (a long
# run is described in fuzz/README.md).
bash scripts/fuzz.sh 60
# The engine tests under the same sanitizers, on the fuzz targets' build of the engine (only the
# tests are added to it), and the threaded rendering test under ThreadSanitizer.
bash scripts/sanitize.sh
