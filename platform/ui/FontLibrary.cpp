/*
 * Locates font files on disk and hands out two shared faces, each searched for and loaded on its
 * first request and then kept in a function-local static.
 */
#include "platform/ui/FontLibrary.h"

#include <system_error>

#include "platform/base/DataDir.h"
#include "platform/base/Log.h"
#include "platform/ui/Font.h"

namespace tb {

namespace {
std::shared_ptr<Font> LoadNamed(std::string_view fileName) {
    const std::filesystem::path path = FontLibrary::Find(fileName);
    if (path.empty()) {
        LogError("Font file ", std::string(fileName),
                 " not found beside the executable or in the system fonts");
        return nullptr;
    }
    return Font::Load(path);
}
}  // namespace

std::filesystem::path FontLibrary::Find(std::string_view fileName) {
    std::error_code ec;
    // The copy sits in <build>/fonts; executables live a few folders below (app/, a module's
    // tests), so the folders above the executable are tried too.
    std::filesystem::path dir = DataDir::ExecutableDir();
    for (int up = 0; up < 4 && !dir.empty(); ++up) {
        const std::filesystem::path p = dir / "fonts" / fileName;
        // The error_code overload reports a missing or unreadable path as false instead of
        // throwing, so the search moves on.
        if (std::filesystem::is_regular_file(p, ec)) return p;
        // A root folder is its own parent, so the climb has to stop there.
        if (!dir.has_parent_path() || dir.parent_path() == dir) break;
        dir = dir.parent_path();
    }
    const std::filesystem::path system = std::filesystem::path("/usr/share/fonts/truetype/dejavu") / fileName;
    if (std::filesystem::is_regular_file(system, ec)) return system;
    return {};
}

std::shared_ptr<Font> FontLibrary::Regular() {
    // A null result is kept too, so a failed search is neither repeated nor logged again.
    static std::shared_ptr<Font> font = LoadNamed("DejaVuSans.ttf");
    return font;
}

std::shared_ptr<Font> FontLibrary::Bold() {
    static std::shared_ptr<Font> font = [] {
        auto f = LoadNamed("DejaVuSans-Bold.ttf");
        // Falls back to the regular face, so the result is null when both fail.
        return f ? f : Regular();
    }();
    return font;
}

}  // namespace tb
