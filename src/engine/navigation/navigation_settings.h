// How the navigation mesh is cut into tiles, and the size and reach of what walks on it.
#pragma once

#include "engine/core/layer_mask.h"
#include "engine/core/math.h"

namespace Tolvan {

struct NavigationSettings {
    // A tile is tileCells cells square: 16 m of 0.4 m cells builds in well under a millisecond on flat ground.
    float cellSize = 0.4f;
    // Heights on the mesh lie up to a cell above the ground.
    float cellHeight = 0.1f;
    int tileCells = 40;
    // Where tile (0, 0) begins.
    Vec3 origin{0};
    // The heights between which geometry is gathered.
    float lowest = -200;
    float highest = 800;

    // The largest walker that the mesh is cut for; narrower ones share it.
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentClimb = 0.5f;
    // In degrees.
    float maxSlope = 45;

    // What may be walked on, such as the ground and the surface of the water, and what only blocks.
    LayerMask walkable;
    LayerMask obstacles{0};

    // How many tiles out from the followed point are built.
    int tilesAround = 2;
    int maxTiles = 4096;
    int maxPolygonsPerTile = 1024;
    int maxAgents = 128;
    float maxAgentRadius = 2;
    // Long paths across the island need this many.
    int queryNodes = 32768;
    // How many polygons one path search may look at before it settles for the nearest that it reached.
    int searchSteps = 2048;
    // How far from a path's ends the mesh is looked for.
    Vec3 searchExtents{2, 4, 2};

    float TileSize() const { return cellSize * static_cast<float>(tileCells); }
};

} // namespace Tolvan
