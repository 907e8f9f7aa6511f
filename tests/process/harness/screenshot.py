"""A picture of the screen, kept as a PNG for people and read back as RGB pixels."""
import os
import subprocess

TIMEOUT = 20


class Picture:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def luminance(self, x, y):
        i = (y * self.width + x) * 3
        r, g, b = self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]
        return (299 * r + 587 * g + 114 * b) // 1000


def capture(display, png_path, crop):
    """Saves the cropped screen to png_path and returns it as a Picture; crop is a Geometry."""
    env = dict(os.environ, DISPLAY=display.name)
    region = f"{crop.width}x{crop.height}+{crop.x}+{crop.y}"
    subprocess.run(["import", "-window", "root", "-crop", region, "+repage", png_path], env=env,
                   check=True, timeout=TIMEOUT)
    ppm = subprocess.run(["convert", png_path, "-depth", "8", "ppm:-"], check=True,
                         timeout=TIMEOUT, stdout=subprocess.PIPE).stdout
    return _parse_ppm(ppm)


def _parse_ppm(data):
    fields, pos = [], 0
    while len(fields) < 4:  # magic, width, height, maximum value
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError(f"not an 8-bit binary PPM: {fields}")
    width, height = int(fields[1]), int(fields[2])
    return Picture(width, height, data[pos + 1:pos + 1 + width * height * 3])
