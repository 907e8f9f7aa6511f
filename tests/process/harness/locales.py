"""Locales the system need not have generated, compiled once per build into the tests' own folder
and found through LOCPATH."""
import os
import shutil
import subprocess

from harness.session import artifact_dir


def private_locale(name, source, charmap):
    """LOCPATH under which the locale `name` (from the definition `source` and the character
    map `charmap` of the C library's locale sources) exists."""
    root = os.path.join(artifact_dir(), "locales")
    target = os.path.join(root, name)
    if not os.path.exists(os.path.join(target, "LC_CTYPE")):
        os.makedirs(root, exist_ok=True)
        made = f"{target}.{os.getpid()}"
        shutil.rmtree(made, ignore_errors=True)
        # Warnings about the definition make the status non-zero; what counts is the result.
        subprocess.run(["localedef", "-c", "-i", source, "-f", charmap, made], timeout=600,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not os.path.exists(os.path.join(made, "LC_CTYPE")):
            raise AssertionError(f"localedef made no {name}")
        try:
            os.rename(made, target)
        except OSError:  # made meanwhile by another test
            shutil.rmtree(made, ignore_errors=True)
    return root
