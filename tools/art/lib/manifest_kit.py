"""What the picture generators share when they write their SVGs and manifest entries."""
import json
import os


def svg_writer(folder, group):
    """A function that writes an SVG into `folder` and returns its path as a manifest frame."""
    def write(name, svg):
        with open(os.path.join(folder, name), "w") as fh:
            fh.write(svg)
        return group + "/" + name
    return write


def sprite(name, frames, size, origin, shape):
    return {"name": name, "frames": frames, "size": list(size), "origin": list(origin),
            "shape": shape}


def write_manifest(path, sprites):
    """One sprite a line, so a change to one sprite reads as a one-line diff."""
    lines = ['{"sprites": [']
    for i, s in enumerate(sprites):
        comma = "," if i + 1 < len(sprites) else ""
        lines.append("  " + json.dumps(s) + comma)
    lines.append("]}")
    with open(path, "w") as fh:
        fh.write("\n".join(lines) + "\n")
