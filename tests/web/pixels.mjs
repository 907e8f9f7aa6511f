// Screenshots as pixels, and how two of them differ: PNG files read without any image library
// (8-bit RGB or RGBA, not interlaced, as the browsers and ImageMagick write them).
import fs from "node:fs";
import zlib from "node:zlib";

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// { width, height, rgb } with three bytes a pixel.
export function readPng(file) {
  const data = fs.readFileSync(file);
  let at = 8;
  let header = null;
  const compressed = [];
  while (at < data.length) {
    const length = data.readUInt32BE(at);
    const kind = data.toString("latin1", at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + length);
    if (kind === "IHDR") {
      header = {
        width: body.readUInt32BE(0),
        height: body.readUInt32BE(4),
        depth: body[8],
        colour: body[9],
        interlaced: body[12],
      };
    } else if (kind === "IDAT") {
      compressed.push(body);
    }
    at += 12 + length;
  }
  const channels = { 2: 3, 6: 4 }[header.colour];
  if (header.depth !== 8 || !channels || header.interlaced) {
    throw new Error(`${file}: only 8-bit RGB or RGBA PNGs without interlacing are read`);
  }
  const raw = zlib.inflateSync(Buffer.concat(compressed));
  const { width, height } = header;
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const corner = y > 0 && x >= channels ? pixels[(y - 1) * stride + x - channels] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, corner)][filter];
      pixels[y * stride + x] = (line[x] + predictor) & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < width * height; ++i) pixels.copy(rgb, i * 3, i * channels, i * channels + 3);
  return { width, height, rgb };
}

// Pixels whose colours differ by more than `tolerance` in any channel (0 to 255).
export function differingPixels(a, b, tolerance = 0) {
  let count = 0;
  for (let i = 0; i < a.width * a.height; ++i) {
    for (let c = 0; c < 3; ++c) {
      if (Math.abs(a.rgb[i * 3 + c] - b.rgb[i * 3 + c]) > tolerance) {
        ++count;
        break;
      }
    }
  }
  return count;
}

// The picture's ink, where text and edges are drawn: pixels darker than half.
function ink(picture) {
  const dark = new Uint8Array(picture.width * picture.height);
  for (let i = 0; i < dark.length; ++i) {
    const [r, g, b] = picture.rgb.subarray(i * 3, i * 3 + 3);
    dark[i] = (299 * r + 587 * g + 114 * b) / 1000 < 128 ? 1 : 0;
  }
  return dark;
}

// The share of `a`'s ink that has none of `b`'s within `reach` pixels: text and edges that one
// picture draws where the other draws nothing like them.
export function strayInk(a, b, reach) {
  const { width, height } = a;
  const inkA = ink(a);
  const inkB = ink(b);
  let drawn = 0;
  let stray = 0;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      if (!inkA[y * width + x]) continue;
      ++drawn;
      let near = false;
      for (let dy = -reach; dy <= reach && !near; ++dy) {
        for (let dx = -reach; dx <= reach && !near; ++dx) {
          const nx = x + dx;
          const ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < width && ny < height && inkB[ny * width + nx] === 1;
        }
      }
      if (!near) ++stray;
    }
  }
  return drawn === 0 ? 1 : stray / drawn;
}
