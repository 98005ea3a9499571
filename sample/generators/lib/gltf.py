"""Writes binary glTF models. Everything is given in the engine's space and mirrored into glTF's on the way out."""

import json
import struct
from pathlib import Path

import numpy as np

from .lowpoly import quaternion

_MIRROR = np.array([-1, 1, 1])
_MIRROR_ROTATION = np.array([1, -1, -1, 1])
_COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_TO_GLTF = {
    "translation": lambda position: np.multiply(position, _MIRROR),
    "rotation": lambda euler: quaternion(euler) * _MIRROR_ROTATION,
    "scale": np.array,
}


def _chunk(kind, data, padding):
    data += padding * (-len(data) % 4)
    return struct.pack("<I4s", len(data), kind) + data


class Model:
    """One scene under the root node 0. Methods that add something return its index."""

    ROOT = 0

    def __init__(self, name):
        self._bytes = bytearray()
        self._document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [self.ROOT]}],
                          "nodes": [{"name": name}]}

    def node(self, name, parent=ROOT, position=(0, 0, 0), euler=(0, 0, 0), **parts):
        """`parts` may name a `mesh` and a `skin`."""
        index = self._add("nodes", {"name": name, "translation": _TO_GLTF["translation"](position).tolist(),
                                    "rotation": _TO_GLTF["rotation"](euler).tolist(), **parts})
        self._document["nodes"][parent].setdefault("children", []).append(index)
        return index

    def material(self, asset=None):
        """A white matte material, or a stand-in for the material asset of that path."""
        material = {"pbrMetallicRoughness": {"metallicFactor": 0}}
        if asset:
            material["extras"] = {"asset": asset}
        return self._add("materials", material)

    def mesh(self, name, shape, material, joints=None, weights=None):
        """`joints` and `weights` have four columns and a row for each point of the shape."""
        columns = {"POSITION": np.float32(shape.points * _MIRROR), "NORMAL": np.float32(shape.normals * _MIRROR),
                   "COLOR_0": np.float32(shape.colours)}
        if joints is not None:
            columns.update(JOINTS_0=np.uint8(joints), WEIGHTS_0=np.float32(weights))
        _, kept, indices = np.unique(np.hstack(list(columns.values())).round(5) + 0.0, axis=0,
                                     return_index=True, return_inverse=True)
        primitive = {"attributes": {key: self._accessor(values[kept]) for key, values in columns.items()},
                     "indices": self._accessor(np.uint32(indices[::-1])), "material": material}
        return self._add("meshes", {"name": name, "primitives": [primitive]})

    def skin(self, nodes, positions):
        """Joints that rest unturned at these positions of the model."""
        inverse_binds = np.tile(np.eye(4, dtype=np.float32), (len(nodes), 1, 1))
        inverse_binds[:, 3, :3] = -np.multiply(positions, _MIRROR)
        return self._add("skins", {"joints": nodes,
                                   "inverseBindMatrices": self._accessor(inverse_binds.reshape(-1, 16))})

    def animation(self, name, times, channels, loop=False, events=()):
        """`channels` maps (node, "translation" | "rotation" | "scale") to a value per time; rotations are Euler angles.

        An event is {"time", "functionName"} with an optional "parameter".
        """
        keys = self._accessor(np.float32(times))
        outputs = [np.float32([_TO_GLTF[path](v) for v in values]) for (_, path), values in channels.items()]
        return self._add("animations", {
            "name": name,
            "samplers": [{"input": keys, "output": self._accessor(output)} for output in outputs],
            "channels": [{"sampler": i, "target": {"node": node, "path": path}}
                         for i, (node, path) in enumerate(channels)],
            "extras": {"loop": loop, "events": list(events)}})

    def clip_names(self):
        return [animation["name"] for animation in self._document.get("animations", [])]

    def save(self, path):
        text = json.dumps({**self._document, "buffers": [{"byteLength": len(self._bytes)}]}, separators=(",", ":"))
        body = _chunk(b"JSON", text.encode(), b" ") + _chunk(b"BIN\0", bytes(self._bytes), b"\0")
        Path(path).parent.mkdir(parents=True, exist_ok=True)
        Path(path).write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body)

    def _add(self, section, entry):
        self._document.setdefault(section, []).append(entry)
        return len(self._document[section]) - 1

    def _accessor(self, values):
        rows = values.reshape(len(values), -1)
        view = self._add("bufferViews", {"buffer": 0, "byteOffset": len(self._bytes), "byteLength": rows.nbytes})
        self._bytes += rows.tobytes() + bytes(-rows.nbytes % 4)
        return self._add("accessors", {
            "bufferView": view, "count": len(rows), "componentType": _COMPONENT_TYPES[rows.dtype.name],
            "type": _ELEMENT_TYPES[rows.shape[1]], "min": rows.min(axis=0).tolist(), "max": rows.max(axis=0).tolist()})
