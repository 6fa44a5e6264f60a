#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace tb {

class Font;

// The UI's fonts. The build copies DejaVuSans.ttf and DejaVuSans-Bold.ttf into <build>/fonts; a
// run looks for a `fonts` folder in the executable's folder and up to three folders above it,
// then in the system's DejaVu folder.
class FontLibrary {
public:
    FontLibrary() = delete;

    // Shared and loaded once; null (logged once) when no font file can be found.
    static std::shared_ptr<Font> Regular();
    static std::shared_ptr<Font> Bold();
    // The first existing path for a font file name, or empty.
    static std::filesystem::path Find(std::string_view fileName);
};

}  // namespace tb
