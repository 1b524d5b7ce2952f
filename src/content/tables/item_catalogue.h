// What the game asks of every item in the table beyond what the inventory reads: names and descriptions in the string
// tables, a model to show, a weight, and the values that its kind is used by.
#pragma once

#include <filesystem>

namespace Tolvan {

class ItemRegister;

// Throws StartupError, naming the file and the item, for the first item that lacks any of them.
void CheckItemCatalogue(const ItemRegister& items, const std::filesystem::path& table);

} // namespace Tolvan
