#pragma once

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector4.h"
#include "platform/render/Texture.h"

namespace tb {

// Named values handed to a shader: a material's properties, or a shader's defaults. Names are
// interned as ids (Shader::PropertyToID) so that drawing never compares strings.
class MaterialProperties {
public:
    using Value = std::variant<float, int, Color, Vector4, Matrix4x4, std::shared_ptr<Texture>>;
    struct Entry {
        int id;
        Value value;
    };

    void Set(int id, Value value);
    const Value* Find(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }
    bool Remove(int id);
    const std::vector<Entry>& Entries() const { return entries_; }
    // Increases with every change, so that bound state can be reused while nothing changed.
    uint32_t Version() const { return version_; }

    // Typed reads; a missing or differently typed value gives `fallback`. Floats and ints convert
    // into each other, colours and vectors too.
    float GetFloat(int id, float fallback = 0.0f) const;
    int GetInt(int id, int fallback = 0) const;
    Color GetColor(int id, Color fallback = Color::white()) const;
    Vector4 GetVector(int id, Vector4 fallback = {}) const;
    Matrix4x4 GetMatrix(int id, Matrix4x4 fallback = Matrix4x4::identity()) const;
    std::shared_ptr<Texture> GetTexture(int id) const;

private:
    std::vector<Entry> entries_;
    uint32_t version_ = 1;
};

}  // namespace tb
