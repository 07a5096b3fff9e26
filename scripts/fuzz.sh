#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, with AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs each for the given number of seconds (default 60) from its seed corpus in fuzz/corpus/,
# then the Python harness (atheris) over the API for as long. New inputs are kept in
# build/fuzz/found/<target>, so a later run goes on from them; crashes are written to
# build/fuzz/crashes/. Fails when a target finds a crash.
# Usage: bash scripts/fuzz.sh [seconds] [target...]   (targets: cmap_table font_face svg_scene
# python_api)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitize_build.sh

seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(cmap_table font_face svg_scene python_api)

mkdir -p build/fuzz/crashes
for target in "${targets[@]}"; do
  mkdir -p "build/fuzz/found/$target"
  flags=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -print_final_stats=1
         -print_funcs=0 -artifact_prefix="build/fuzz/crashes/$target-")
  echo "fuzzing $target for $seconds s"
  if [ "$target" = python_api ]; then
    # Against the wheel (built first when build/dist has none), in a virtual environment that
    # also holds atheris.
    venv=build/fuzz/venv
    [ -x "$venv/bin/python" ] || python3 -m venv "$venv"
    ls build/dist/lodra-*.whl >/dev/null 2>&1 || bash scripts/wheel.sh build/dist
    "$venv/bin/python" -m pip install -q --disable-pip-version-check numpy atheris
    "$venv/bin/python" -m pip install -q --disable-pip-version-check --force-reinstall --no-deps \
      "$(ls -t build/dist/lodra-*.whl | head -1)"
    "$venv/bin/python" fuzz/python_api.py "${flags[@]}" "build/fuzz/found/$target" \
      "fuzz/corpus/$target"
  else
    [ -f build/sanitize/build.ninja ] || configure_sanitize
    cmake --build build/sanitize --target "fuzz_$target"
    "build/sanitize/fuzz/fuzz_$target" "${flags[@]}" "build/fuzz/found/$target" \
      "fuzz/corpus/$target"
  fi
done
