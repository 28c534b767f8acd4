#!/usr/bin/env python3
"""Writes the fuzz targets' own seeds into the folders beside this file (run it here; the output
is deterministic). The fonts need fontTools (Debian: python3-fonttools). The JPEG seed is a
small picture written once with SDL2_image and kept as it is."""
import datetime, os, plistlib, struct, sys, zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../tests/fixtures/hostile'))
from fonts import write_font  # noqa: E402


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data if isinstance(data, bytes) else data.encode())


everything = {'int': 7, 'negative': -40000, 'large': 1 << 40, 'real': -12.5, 'yes': True, 'no': False,
              'date': datetime.datetime(2020, 2, 29, 12, 0, 0), 'data': b'\x00\x01\xff',
              'text': 'Fr\u00fcchte & Gem\u00fcse', 'list': [1, 0.25, 'two', [3], {'deep': 'yes'}], 'none': {}}
write('fuzz_plist', 'everything.bplist', plistlib.dumps(everything, fmt=plistlib.FMT_BINARY))
write('fuzz_plist', 'everything.plist', plistlib.dumps(everything))
write('fuzz_plist', 'uid.bplist', plistlib.dumps({'$top': plistlib.UID(3), 'set': [plistlib.UID(1)]},
                                                  fmt=plistlib.FMT_BINARY))
write('fuzz_plist', 'cut.bplist', plistlib.dumps(everything, fmt=plistlib.FMT_BINARY)[:-7])

write('fuzz_json', 'table.json', '{"title": "L\\u00e9tters \\"A\\"", "n": [1, -2.5e3, true, null], "o": {"k": []}}')
write('fuzz_json', 'cut.json', '{"title": ["a", {"b": ')

write('fuzz_store', 'written.json', '{\n\t"EN":\t["b", true],\n\t"hex:6e756c00":\t["sx", "610062"],\n'
      '\t"nb_opens":\t["i", 3],\n\t"speed":\t["f", 0.1],\n\t"name":\t["s", "Anna"]\n}\n')
write('fuzz_store', 'mixed.json', '{"a": ["i", 1], "b": ["b", "yes"], "c": ["f", 1e39], "d": ["i", 1, 2]}')


def sheet(frames, fmt):
    return plistlib.dumps({'frames': frames, 'metadata': {'format': fmt, 'textureFileName': 'sheet.png'}})


write('fuzz_sprite_sheet', 'format0.plist', sheet({'a.png': {'x': 1, 'y': 2, 'width': 30, 'height': 20, 'offsetX': 0,
                                                            'offsetY': -1, 'originalWidth': 32, 'originalHeight': 22}}, 0))
write('fuzz_sprite_sheet', 'format2.plist', sheet({'b.png': {'frame': '{{2,2},{30,20}}', 'offset': '{0,0}',
                                                            'rotated': True, 'sourceSize': '{30,20}'}}, 2))
write('fuzz_sprite_sheet', 'format3.plist', sheet({'c.png': {'textureRect': '{{0,0},{8,8}}', 'spriteSize': '{8,8}',
                                                            'spriteOffset': '{1,-1}', 'spriteSourceSize': '{10,10}',
                                                            'textureRotated': False, 'aliases': ['d.png']}}, 3))
# Rectangles past float's range, in the binary form.
write('fuzz_sprite_sheet', 'format2.bplist', plistlib.dumps(
    {'frames': {'e.png': {'frame': '{{-1e99,2},{1e99,-5}}', 'offset': '{-inf,1}'}}, 'metadata': {'format': 2}},
    fmt=plistlib.FMT_BINARY))

particles = {'maxParticles': 20, 'emitterType': 1, 'duration': 0.5, 'particleLifespan': 1e-40, 'emissionRate': 1e6,
             'maxRadius': 80.0, 'minRadius': 10.0, 'rotatePerSecond': 180.0, 'startParticleSize': 16.0,
             'finishParticleSize': -1.0, 'startColorAlpha': 1.0, 'blendFuncSource': 1, 'blendFuncDestination': 771}
write('fuzz_particles', 'radius.bplist', plistlib.dumps(particles, fmt=plistlib.FMT_BINARY))
particles.update({'emitterType': 0, 'gravityy': -100.0, 'speed': 120.0, 'rotationIsDir': True, 'positionType': 2})
write('fuzz_particles', 'gravity.bplist', plistlib.dumps(particles, fmt=plistlib.FMT_BINARY))

write('fuzz_letters_path', 'dots.bplist', plistlib.dumps(
    {'Vesk_obo-1': [{'x': -100.9, 'y': 0}, {'x': '100', 'y': 9e18, 'switch': 1 << 40}], 'empty': []},
    fmt=plistlib.FMT_BINARY))


def png(w, h, rgba):
    raw = b''.join(b'\x00' + bytes(rgba) * w for _ in range(h))

    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


write('fuzz_pictures', 'small.png', png(3, 2, (255, 0, 0, 128)))
write('fuzz_pictures', 'wide.png', png(4096, 1, (0, 0, 255, 255)))


os.makedirs('fuzz_fonts', exist_ok=True)
write_font('fuzz_fonts/seed.ttf', 1000, 800, -200,
           {c: (500, [(50, 0), (250 + 40 * i, 700), (450, 0)]) for i, c in enumerate('AaB1')})
