"""Writing canvases as XPM files, with checks on size and colours."""

from palette import STANDARD_16

# Printable characters that need no escaping inside a C string.
_SYMBOLS = (' .+@#$%&*=-;>,\')!~{]^/(_:<[}|1234567890abcdefghijklmnopqrstuvwxyz'
            'ABCDEFGHIJKLMNOPQRSTUVWXYZ`')


class ArtError(Exception):
    pass


def check(canvas, name, size, palette=None, max_colours=None):
    """Raises ArtError when the picture breaks its size or colour rules."""
    if (canvas.width, canvas.height) != size:
        raise ArtError(f'{name}: size {canvas.width}x{canvas.height}, wanted {size[0]}x{size[1]}')
    colours = used_colours(canvas)
    if palette is not None:
        foreign = colours - palette
        if foreign:
            raise ArtError(f'{name}: colours outside its palette: {sorted(foreign, key=str)}')
    if max_colours is not None and len(colours) > max_colours:
        raise ArtError(f'{name}: {len(colours)} colours, at most {max_colours} allowed')


def check_16(canvas, name, size, transparent=False):
    allowed = STANDARD_16 | {None} if transparent else STANDARD_16
    check(canvas, name, size, allowed)


def used_colours(canvas):
    return {c for row in canvas.pixels for c in row}


def xpm_text(canvas, name, hotspot=None):
    colours = sorted(used_colours(canvas), key=lambda c: (c is not None, c or ()))
    width = 1 if len(colours) <= len(_SYMBOLS) else 2
    codes = {colour: _code(i, width) for i, colour in enumerate(colours)}
    header = f'{canvas.width} {canvas.height} {len(colours)} {width}'
    if hotspot is not None:
        header += f' {hotspot[0]} {hotspot[1]}'
    lines = [f'"{header}"']
    lines += [f'"{codes[c]}\tc {_colour_name(c)}"' for c in colours]
    lines += ['"' + ''.join(codes[c] for c in row) + '"' for row in canvas.pixels]
    body = ',\n'.join(lines)
    return f'/* XPM */\nstatic const char *{name}[] = {{\n{body}\n}};\n'


def write(canvas, path, name, hotspot=None):
    with open(path, 'w', encoding='ascii', newline='\n') as out:
        out.write(xpm_text(canvas, name, hotspot))


def _code(index, width):
    if width == 1:
        return _SYMBOLS[index]
    base = len(_SYMBOLS)
    return _SYMBOLS[index // base] + _SYMBOLS[index % base]


def _colour_name(colour):
    if colour is None:
        return 'None'
    return '#{:02X}{:02X}{:02X}'.format(*colour)
