// Guidance on the HUD and the explored-area map: their models and controllers in the main scene, the pointer kinds,
// the screens, and the mark that makes a thing of the world something the player can be guided to.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/guidance/world_targets.h"

namespace Tolvan {

class Element;
class MainSceneBuilder;

void AddGuidance(MainSceneBuilder& scene);

// Outlines those renderers while it is pointed out, with its pointer `lift` metres over the node.
WorldTarget& AddWorldTarget(Node& node, WorldTargetType type, std::vector<Ref<MeshRenderer>> renderers, float lift);

void BuildPointersView(Element& root);
void BuildMapView(Element& root);
void BuildMapButtonView(Element& root);

} // namespace Tolvan
