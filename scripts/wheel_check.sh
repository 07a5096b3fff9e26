#!/usr/bin/env bash
# Proves the wheel in the folder given is self-contained: installs it into a fresh virtual
# environment outside the source tree, checks with ldd that its native modules and libraries
# resolve every library to the wheel's own folders or to the C and C++ runtime, then runs the
# package's tests and the examples in its docstrings and renders the gallery from that install.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
dist=$(realpath "${1:-dist}")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 -m venv "$work/venv"
python="$work/venv/bin/python"
"$python" -m pip install -q --disable-pip-version-check "$dist"/lodra-*.whl
# The test tools, and the optional data, notebook and cluster libraries whose tests would skip
# without them; pillow reads the images the PDF tests compare.
"$python" -m pip install -q --disable-pip-version-check pytest numpy pandas polars pyarrow duckdb ipython \
  pillow "dask[dataframe,distributed]"
site=$("$python" -c 'import sysconfig; print(sysconfig.get_path("platlib"))')

# The C and C++ runtime every Linux system has; anything else must come from the wheel.
runtime='^(linux-vdso|ld-linux-x86-64|libc|libm|libstdc[+][+]|libgcc_s|libpthread|libdl|librt)[.]so'
outside=$(
  find "$site"/lodra "$site"/lodra.libs -name '*.so*' -type f 2>/dev/null | while read -r lib; do
    ldd "$lib" | awk -v lib="$lib" -v site="$site" -v runtime="$runtime" '
      { name = $1; sub(".*/", "", name); path = ($2 == "=>") ? $3 : $1 }
      name ~ runtime || /statically linked/ { next }
      index(path, site "/lodra/") == 1 || index(path, site "/lodra.libs/") == 1 { next }
      { print lib ": " $0 }'
  done
)
if [ -n "$outside" ]; then
  echo "libraries resolved outside the wheel:" >&2
  echo "$outside" >&2
  exit 1
fi
echo "every library of the installed wheel resolves inside it or to the C and C++ runtime"

# From a folder outside the source tree, so that only the installed package can be imported;
# the tests keep their place beside the README, whose example they run.
mkdir -p "$work"/copy/python
cp -r "$repo"/python/tests "$work"/copy/python/
cp "$repo"/README.md "$work"/copy/
cd "$work"/copy
"$python" -c 'import lodra, sys; sys.exit(not lodra.__file__.startswith(sys.argv[1]))' "$site"
"$python" -m pytest -q -p no:cacheprovider python/tests
"$python" -m pytest -q -p no:cacheprovider --doctest-modules --pyargs lodra
"$python" -m lodra.gallery "$work"/gallery >/dev/null
ls "$work"/gallery | wc -l | xargs echo "gallery files rendered from the installed wheel:"
