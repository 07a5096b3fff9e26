"""The second native module: what the package offers beyond `lodra._lodra`.

Its code lives in the same shared library as `lodra._lodra`, so that both work on one engine,
one font library and one `Figure` class. This file only loads it from there, under its own name,
and puts it in its own place in `sys.modules`.
"""

import importlib.machinery
import importlib.util
import sys

import lodra._lodra


def _load_beside_the_first_module():
    path = lodra._lodra.__file__
    loader = importlib.machinery.ExtensionFileLoader(__name__, path)
    spec = importlib.util.spec_from_file_location(__name__, path, loader=loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


sys.modules[__name__] = _load_beside_the_first_module()
