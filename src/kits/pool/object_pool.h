// Lends nodes by name and takes them back, so that what comes and goes often is built only once.
#pragma once

#include "engine/core/node.h"
#include "engine/core/service.h"

#include <map>
#include <string>

namespace Tolvan {

class ObjectPool : public Service<ObjectPool> {
public:
    ObjectPool();

    void Define(std::string name, Template recipe);

    // The node is in place before its hooks run. None for a name that was never defined.
    Node* Take(std::string_view name, Vec3 position, Quat rotation);

    // Switches the node off and keeps it for the next Take. One that is not on loan is left alone.
    void Return(Node& node);

private:
    struct Stock {
        Template recipe;
        std::vector<Ref<Node>> spare;
        std::size_t made = 0;
    };

    // On every node that the pool has made.
    struct Loan : Component {
        Stock* stock = nullptr;
        bool isOut = false;
    };

    Node& SpareOrNew(const std::string& name, Stock& stock);

    Ref<Node> home;
    std::map<std::string, Stock, std::less<>> stocks;
};

} // namespace Tolvan
