// A file whose contents must never be lost. Beside "name.json" it keeps "name.previous.json", the contents before the
// last write, and any "name.unreadable-N.json" that it could not make sense of.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace Tolvan {

class GuardedFile {
public:
    // Takes the text and answers true, or answers false if it cannot read it. If it throws, the file is left as it is.
    using Reader = std::function<bool(std::string_view text)>;

    explicit GuardedFile(std::filesystem::path file) : path(std::move(file)) {}

    // Offers the file to the reader and, failing that, the previous one. With neither, the reader takes nothing.
    void Load(const Reader& read);

    // Whenever the process or the machine dies, the file is the old one or the new one, whole. A failure leaves the
    // old one, and an error line.
    bool Write(std::string_view text);

private:
    bool TryLoad(const std::filesystem::path& file, const Reader& read);
    bool SetAside(const std::filesystem::path& file) const;
    void KeepAsPrevious() const;
    std::filesystem::path Sibling(std::string_view role) const;

    std::filesystem::path path;
    std::vector<std::filesystem::path> yetToSetAside;
};

} // namespace Tolvan
