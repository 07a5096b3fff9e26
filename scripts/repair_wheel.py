#!/usr/bin/env python3
"""Runs `auditwheel repair` with its arguments, treating only the C and C++ runtime as system
libraries. The manylinux policies also let a wheel rely on the machine for X11, GLib, zlib and
expat; lodra's wheel carries those too, so that it needs nothing installed beside Python."""

import sys

import auditwheel.policy
from auditwheel.main import main

# What every glibc-based Linux system has: glibc's libraries and GCC's runtime.
RUNTIME = frozenset({
    "libc.so.6", "libm.so.6", "libmvec.so.1", "libdl.so.2", "librt.so.1", "libpthread.so.0",
    "libresolv.so.2", "libanl.so.1", "libnsl.so.1", "libutil.so.1",
    "libgcc_s.so.1", "libstdc++.so.6", "libatomic.so.1",
})

# Each policy's library list passes through this hook (written for musl's names) when the
# policies load; narrowing its answer narrows every policy.
policy_libraries = auditwheel.policy._fixup_musl_libc_soname
auditwheel.policy._fixup_musl_libc_soname = (
    lambda libc, arch, libraries: policy_libraries(libc, arch, libraries) & RUNTIME)

if __name__ == "__main__":
    sys.argv[0] = "auditwheel"
    sys.exit(main())
