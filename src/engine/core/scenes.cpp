/*
 * Loads scenes one after another, as routines run by the scene tree's Keeper. Each load waits for
 * the one before it, then builds under an inactive node. Once built, it removes the old scenes if
 * asked to and activates the new one without another wait between.
 */
#include "engine/core/scenes.h"

#include "engine/core/scene_tree.h"

#include <algorithm>

namespace Tolvan {

NextFrame SceneLoad::Built(float fraction) {
    // Progress never falls: Built(0.5) gives 0.45, and a later Built(0.2) leaves it there.
    progress = std::clamp(fraction * builtProgress, progress, builtProgress);
    return {};
}

std::shared_ptr<const SceneLoad> Scenes::Load(int index, LoadMode mode) {
    Require(IsDefined(index), "there is no scene with that index");
    auto load = std::make_shared<SceneLoad>();
    // The old handle is passed by value before the new one replaces it, which is what chains the
    // loads.
    latestLoad = SceneTree::Instance().Keeper().StartRoutine(RunLoad(index, mode, load, latestLoad));
    return load;
}

Routine Scenes::RunLoad(int index, LoadMode mode, std::shared_ptr<SceneLoad> load, RoutineHandle earlierLoad) {
    co_await NextFrame();
    co_await earlierLoad;

    const SceneDefinition& definition = definitions.at(index);
    load->root = SceneTree::Instance().Top().AddInactiveChild(definition.name);
    co_await definition.build(*load);
    co_await load->Built(1);

    // The new scene is not listed yet, so this empties the list of old ones only.
    if (mode == LoadMode::InPlace)
        while (!loaded.empty()) Unload(loaded.back().index);
    loaded.push_back({index, load->root});
    load->root->SetActive(true);
    load->progress = 1;
}

void Scenes::Unload(int index) {
    const auto scene = std::ranges::find(loaded, index, &Loaded::index);
    if (scene == loaded.end()) return;
    // Copied first, since erasing invalidates the iterator.
    const Ref<Node> root = scene->root;
    loaded.erase(scene);
    if (root) root->Destroy();
}

std::optional<int> Scenes::CurrentIndex() const {
    if (loaded.empty()) return std::nullopt;
    return loaded.back().index;
}

std::optional<int> Scenes::IndexOf(const Node& node) const {
    // Climbs towards the top until a scene's root matches. A root already destroyed reads as null
    // and matches nothing.
    for (const Node* above = &node; above; above = above->Parent())
        for (const Loaded& scene : loaded)
            if (scene.root.Get() == above) return scene.index;
    return std::nullopt;
}

void Scenes::KeepAcrossLoads(Node& node) {
    node.SetParent(SceneTree::Instance().Lasting(), Keep::World);
}

} // namespace Tolvan
