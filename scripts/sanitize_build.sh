# Shared by scripts/sanitize.sh and scripts/fuzz.sh: the one clang build of the engine that the
# sanitized tests and the fuzz targets share (same flags, so neither builds it twice).
CLANG=clang++-19
SANITIZE_OPTIMIZATION="-O1 -gline-tables-only"
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-19/bin/llvm-symbolizer
export TSAN_SYMBOLIZER_PATH=$ASAN_SYMBOLIZER_PATH
export UBSAN_OPTIONS=print_stacktrace=1

configure_sanitize() {
  cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$SANITIZE_OPTIMIZATION" -DCMAKE_CXX_COMPILER="$CLANG" \
    -DLODRA_TESTS=ON -DLODRA_FUZZ=ON
}
