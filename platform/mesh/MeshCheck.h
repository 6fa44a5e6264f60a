#pragma once

#include <string>

namespace tb {

class Mesh;

// What a look over a mesh's triangles found. Vertices are welded by position first (generators
// split them along seams and creases), so edges are edges of the surface, not of the index list.
struct MeshReport {
    int triangles = 0;
    // Welded edges met by one triangle only (a hole in the surface), and edges met twice in the
    // same direction or by more than two triangles (a fold, a flipped or a doubled face).
    int openEdges = 0;
    int badEdges = 0;
    // Triangles whose area is next to nothing for the mesh's size.
    int degenerateTriangles = 0;
    // Normals missing, or not of unit length.
    int badNormals = 0;
    // Enclosed volume from the winding (clockwise from the front): positive when faces point out.
    double volume = 0;

    // Closed, every edge met once each way, faces outwards, nothing degenerate, unit normals.
    bool IsSolid() const {
        return openEdges == 0 && badEdges == 0 && degenerateTriangles == 0 && badNormals == 0 && volume > 0;
    }
    // One line for a failed test or a log.
    std::string Describe() const;
};

// `weld` is the distance below which two positions count as one point.
MeshReport InspectMesh(const Mesh& mesh, float weld = 1e-5f);

}  // namespace tb
