"""Describes and writes the map's meshes and templates."""

import numpy as np

from lib.assets import write_bytes, write_json, write_picture

LAND = "Assets/Arts/land"
POOLED = {"type": "ObjectPoolItem"}


class Output:
    """The folder that generated content goes into. Every method returns the asset path of what it wrote."""

    def __init__(self, root):
        self._root = root

    def data(self, path, content):
        return write_bytes(self._root, path, content)

    def json(self, path, document):
        return write_json(self._root, path, document)

    def picture(self, name, image):
        return write_picture(self._root, f"{LAND}/Textures/{name}.png", image, compress_level=2)

    def mesh(self, name, vertices, triangles, **attributes):
        columns = {key: _rounded(values, 3) for key, values in attributes.items()}
        return self.json(f"{LAND}/Meshes/{name}.asset", {"type": "Mesh", "vertices": _rounded(vertices, 2),
                                                         "triangles": np.ravel(triangles).tolist(), **columns})

    def shape(self, name, shape):
        """Writes a low-poly shape without the faces that only the ground would see."""
        seen = (shape.normals[::3, 1] > -0.9).repeat(3)
        rows = np.hstack([shape.points, shape.normals, shape.colours])[seen].round(3) + 0.0
        rows, triangles = np.unique(rows, axis=0, return_inverse=True)
        return self.mesh(name, rows[:, :3], triangles, normals=rows[:, 3:6], colors=rows[:, 6:])

    def template(self, name, components=(), children=()):
        return self.json(prefab(name), {"type": "Template", **part(name, [POOLED, *components], children)})


def _rounded(values, digits):
    return (np.asarray(values, float).round(digits) + 0.0).tolist()


def prefab(name):
    return f"{LAND}/Prefabs/{name}.prefab"


def material(name):
    return f"{LAND}/Material/{name}.mat"


def part(name, components, children=(), **placement):
    return {"name": name, "components": list(components), "children": list(children), **placement}


def instance(template, x, z, turn=0, scale=(1, 1, 1)):
    return {"template": prefab(template), "position": [x, 0, z], "rotation": [0, turn, 0], "scale": scale}


def drawn(mesh, look):
    """The components that draw `mesh` with the material `look`."""
    return [{"type": "Engine.MeshFilter", "sharedMesh": mesh},
            {"type": "Engine.MeshRenderer", "sharedMaterial": look, "castShadows": False}]


def square(side):
    """A mesh description: a square on the ground around the origin."""
    corners = [(0, 0), (0, 1), (1, 1), (1, 0)]
    return {"type": "Mesh", "vertices": [[(u - 0.5) * side, 0, (v - 0.5) * side] for u, v in corners], "uv": corners,
            "triangles": [0, 1, 2, 0, 2, 3]}


def strip(count, first=0):
    """The triangles of a ribbon whose vertices run left, right, left, right over `count` stations."""
    return (first + 2 * np.arange(count - 1)[:, None] + (0, 2, 3, 0, 3, 1)).ravel()
