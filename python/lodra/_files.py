"""Writing a file so that it is either complete or untouched: a temporary file in the same
folder, renamed over the target once it holds everything."""

from __future__ import annotations

import os
import secrets


def write_atomically(path: str | os.PathLike[str], data: bytes, call: str) -> None:
    """Writes `data` to `path`; a failure raises `OSError` naming `path` and leaves no file
    behind, partial or temporary."""
    target = os.fspath(path)
    folder, name = os.path.split(target)
    temporary = os.path.join(folder, f".{name}.{secrets.token_hex(4)}.tmp")
    try:
        descriptor = os.open(temporary, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o666)
        try:
            with os.fdopen(descriptor, "wb") as file:
                file.write(data)
            os.replace(temporary, target)
        except BaseException:
            os.unlink(temporary)
            raise
    except OSError as error:
        raise OSError(error.errno, f"{call}: cannot write the file: {error.strerror}",
                      target) from error
