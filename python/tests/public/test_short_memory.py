"""When memory runs short while a figure is drawn, the call fails: it never returns a document
that silently lacks part of the figure."""

from __future__ import annotations

import json
import subprocess
import sys
import textwrap

import pytest

# Forks one child per memory limit, each drawing the figure once under its limit, and prints
# what each gave: the hash of the output, or the name of the error.
SCRIPT = textwrap.dedent("""
    import hashlib, json, os, resource, sys
    import numpy, lodra

    def address_space():
        with open("/proc/self/status") as status:
            line = next(line for line in status if line.startswith("VmSize:"))
        return int(line.split()[1]) * 1024

    def drawn(fig, kind):
        out = getattr(fig, "to_" + kind)()
        return hashlib.sha1(out.encode() if isinstance(out, str) else out).hexdigest()

    def under_limit(fig, kind, extra):
        read, write = os.pipe()
        if os.fork() == 0:
            resource.setrlimit(resource.RLIMIT_AS, (address_space() + extra,
                                                    resource.RLIM_INFINITY))
            try:
                result = drawn(fig, kind)
            except Exception as error:
                result = type(error).__name__
            os.write(write, result.encode())
            os._exit(0)
        os.close(write)
        result = os.read(read, 100).decode()
        os.wait()
        return result

    fig = lodra.Figure()
    fig.add_axes().heatmap(numpy.arange(1e6).reshape(1000, 1000))
    results = {}
    for kind in ("svg", "png"):
        expected = drawn(fig, kind)
        outcomes = {under_limit(fig, kind, mib << 20) for mib in range(24)}
        results[kind] = sorted("drawn" if o == expected else o for o in outcomes)
    print(json.dumps(results))
""")


@pytest.mark.skipif(not sys.platform.startswith("linux"), reason="limits the address space")
def test_a_heatmap_image_is_drawn_whole_or_the_call_fails() -> None:
    """The image of a million cells needs a few MiB of its own in each writer; under limits
    that leave room for the figure but not for that, the image used to be left out."""
    run = subprocess.run([sys.executable, "-c", SCRIPT], capture_output=True, text=True,
                         check=True)
    results = json.loads(run.stdout)
    for kind, outcomes in results.items():
        assert "drawn" in outcomes, kind
        assert set(outcomes) <= {"drawn", "MemoryError", "StyleError"}, (kind, outcomes)
