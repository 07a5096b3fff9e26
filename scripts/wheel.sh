#!/usr/bin/env bash
# Builds the source distribution and the wheel into the folder given (default dist/): an abi3
# wheel for CPython 3.11 and later, repaired by auditwheel so that it carries every shared
# library it needs beyond the C and C++ runtime; its platform tag names the glibc it needs.
# Needs a machine set up by scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

out=$(realpath -m "${1:-dist}")
raw=$(mktemp -d)
trap 'rm -rf "$raw"' EXIT
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}

rm -f "$out"/lodra-*.whl "$out"/lodra-*.tar.gz
python3 -m build --no-isolation --sdist --outdir "$out" .
# Optimised as the test build is, so that ccache shares their objects; the repair strips the
# debug information.
python3 -m build --no-isolation --wheel --outdir "$raw" -Ccmake.build-type=RelWithDebInfo .
python3 scripts/repair_wheel.py repair --strip --wheel-dir "$out" "$raw"/lodra-*.whl
ls -l "$out"
