"""Making the build's packages into a folder of the test's own, unpacking them, and reading what
they hold."""
import os
import re
import subprocess
import tempfile
import zipfile

CPACK_TIMEOUT = 300
# The product's version as the build gives it; every package and text must name this one.
VERSION = os.environ["CODE_EXTRACTOR_VERSION"]


def make_packages(out_dir, generators):
    """Runs CPack on the build's configuration; returns the paths of the packages made."""
    subprocess.run(["cpack", "--config", os.environ["CPACK_CONFIG"], "-G", ";".join(generators),
                    "-B", out_dir], check=True, timeout=CPACK_TIMEOUT, stdout=subprocess.PIPE,
                   stderr=subprocess.STDOUT)
    return sorted(os.path.join(out_dir, name) for name in os.listdir(out_dir)
                  if os.path.isfile(os.path.join(out_dir, name)))


def readme_text(contents):
    """A read-me's text: UTF-8 after its byte order mark."""
    return contents[3:].decode("utf-8")


def make_zip(test_class):
    """Makes the build's zip in a folder of test_class's own, removed after its tests, and puts
    on the class the folder (work), the zip's path (zip_path), its names and their contents."""
    test_class.work = tempfile.TemporaryDirectory()
    test_class.addClassCleanup(test_class.work.cleanup)
    made = make_packages(test_class.work.name, ["ZIP"])
    assert len(made) == 1, f"packages made: {made}"
    test_class.zip_path = made[0]
    with zipfile.ZipFile(test_class.zip_path) as archive:
        test_class.names = archive.namelist()
        test_class.contents = {name: archive.read(name) for name in test_class.names}


def install_tree(prefix):
    """What `cmake --install --strip` puts under prefix; returns prefix."""
    build = os.path.dirname(os.environ["CPACK_CONFIG"])
    subprocess.run(["cmake", "--install", build, "--prefix", prefix, "--strip"], check=True,
                   timeout=CPACK_TIMEOUT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    return prefix


def unpack_deb(path, into):
    """The package's files as dpkg would install them; returns the root of the tree (usr)."""
    subprocess.run(["dpkg-deb", "-x", path, into], check=True, timeout=60)
    return os.path.join(into, "usr")


def unpack_tgz(path, into):
    """The archive's files; returns the one folder at its top."""
    os.makedirs(into)
    subprocess.run(["tar", "-xzf", path, "-C", into], check=True, timeout=60)
    (top,) = os.listdir(into)
    return os.path.join(into, top)


def deb_field(path, name):
    return subprocess.run(["dpkg-deb", "-f", path, name], check=True, capture_output=True,
                          text=True, timeout=60).stdout.strip()


def files_under(root):
    """Every file under root, as paths relative to it."""
    return {os.path.relpath(os.path.join(folder, name), root)
            for folder, _, names in os.walk(root) for name in names}


def png_size(path):
    with open(path, "rb") as png:
        head = png.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def section_names(path):
    """The names of an ELF file's sections."""
    headers = subprocess.run(["readelf", "--section-headers", "--wide", path], check=True,
                             capture_output=True, text=True, timeout=60).stdout
    return set(re.findall(r"^\s*\[\s*\d+\]\s+(\S+)", headers, re.MULTILINE))
