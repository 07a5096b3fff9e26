"""Loads the second native module, `lodra._lodra_plus`: what the package offers beyond
`lodra._lodra`.

Its code lives in the same shared library as `lodra._lodra`, so that both work on one engine,
one font library and one `Figure` class. The package imports this file first, which loads the
module from that library under its own name and puts it in `sys.modules`, so that
`import lodra._lodra_plus` finds it there.
"""

import importlib.machinery
import importlib.util
import sys
import types

import lodra
import lodra._lodra

NAME = "lodra._lodra_plus"


def _load_from_the_first_modules_library() -> types.ModuleType:
    path = lodra._lodra.__file__
    loader = importlib.machinery.ExtensionFileLoader(NAME, path)
    spec = importlib.util.spec_from_file_location(NAME, path, loader=loader)
    assert spec is not None
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


if NAME not in sys.modules:
    sys.modules[NAME] = _load_from_the_first_modules_library()
    setattr(lodra, "_lodra_plus", sys.modules[NAME])
