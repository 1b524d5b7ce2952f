#include "kits/pool/object_pool.h"

#include "engine/core/scene_tree.h"

namespace Tolvan {

ObjectPool::ObjectPool() : home(SceneTree::Instance().Lasting().AddChild("ObjectPool")) {}

void ObjectPool::Define(std::string name, Template recipe) {
    stocks[std::move(name)].recipe = std::move(recipe);
}

Node* ObjectPool::Take(std::string_view name, Vec3 position, Quat rotation) {
    const auto stock = stocks.find(name);
    if (stock == stocks.end()) return nullptr;

    Node& node = SpareOrNew(stock->first, stock->second);
    node.Get<Loan>()->isOut = true;
    node.SetPosition(position);
    node.SetRotation(rotation);
    node.SetActive(true);
    return &node;
}

void ObjectPool::Return(Node& node) {
    Loan* loan = node.Get<Loan>();
    if (!loan || !std::exchange(loan->isOut, false)) return;
    node.SetActive(false);
    node.SetParent(*home, Keep::World);
    loan->stock->spare.emplace_back(node);
}

Node& ObjectPool::SpareOrNew(const std::string& name, Stock& stock) {
    while (!stock.spare.empty()) {
        const Ref<Node> node = stock.spare.back();
        stock.spare.pop_back();
        if (node) return *node;
    }
    // Room for every node made, so that giving one back, which may happen in any frame, never allocates.
    stock.spare.reserve(++stock.made);
    Node& node = home->Build(stock.recipe, name);
    node.Add<Loan>().stock = &stock;
    return node;
}

} // namespace Tolvan
