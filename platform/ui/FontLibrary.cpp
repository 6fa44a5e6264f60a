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
        LogError("Font file ", std::string(fileName), " not found beside the executable or in the system fonts");
        return nullptr;
    }
    return Font::Load(path);
}
}  // namespace

std::filesystem::path FontLibrary::Find(std::string_view fileName) {
    std::error_code ec;
    const std::filesystem::path exe = DataDir::ExecutableDir();
    std::filesystem::path candidates[] = {
        exe.empty() ? std::filesystem::path() : exe / "fonts" / fileName,
        exe.empty() ? std::filesystem::path() : exe.parent_path() / "fonts" / fileName,
        std::filesystem::path("/usr/share/fonts/truetype/dejavu") / fileName,
    };
    for (const auto& p : candidates) {
        if (!p.empty() && std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

std::shared_ptr<Font> FontLibrary::Regular() {
    static std::shared_ptr<Font> font = LoadNamed("DejaVuSans.ttf");
    return font;
}

std::shared_ptr<Font> FontLibrary::Bold() {
    static std::shared_ptr<Font> font = [] {
        auto f = LoadNamed("DejaVuSans-Bold.ttf");
        return f ? f : Regular();
    }();
    return font;
}

}  // namespace tb
