/*
 * Keeps shader values in an unsorted vector keyed by id and reads them back by type. Set, Find and
 * Remove scan it linearly, and the typed getters go through Find, so a missing id and a value of
 * an unrelated type end alike in the fallback, or in null for textures. Set and a successful
 * Remove advance the version counter.
 */
#include "platform/render/MaterialProperties.h"

#include <algorithm>

namespace tb {

void MaterialProperties::Set(int id, Value value) {
    // Counts up even when an equal value is stored again, since old and new are not compared.
    ++version_;
    for (Entry& e : entries_) {
        if (e.id == id) {
            e.value = std::move(value);
            return;
        }
    }
    // Reached only when no entry has this id, which keeps ids unique. The push may reallocate, so
    // a pointer from Find must not be kept across a Set.
    entries_.push_back({id, std::move(value)});
}

const MaterialProperties::Value* MaterialProperties::Find(int id) const {
    for (const Entry& e : entries_) {
        if (e.id == id) return &e.value;
    }
    return nullptr;
}

bool MaterialProperties::Remove(int id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    ++version_;
    return true;
}

float MaterialProperties::GetFloat(int id, float fallback) const {
    const Value* v = Find(id);
    if (!v) return fallback;
    if (auto* f = std::get_if<float>(v)) return *f;
    if (auto* i = std::get_if<int>(v)) return static_cast<float>(*i);
    return fallback;
}

int MaterialProperties::GetInt(int id, int fallback) const {
    const Value* v = Find(id);
    if (!v) return fallback;
    if (auto* i = std::get_if<int>(v)) return *i;
    // The cast drops the fraction: 2.9 reads as 2 and -2.9 as -2.
    if (auto* f = std::get_if<float>(v)) return static_cast<int>(*f);
    return fallback;
}

Color MaterialProperties::GetColor(int id, Color fallback) const {
    const Value* v = Find(id);
    if (!v) return fallback;
    if (auto* c = std::get_if<Color>(v)) return *c;
    if (auto* q = std::get_if<Vector4>(v)) return Color(*q);
    return fallback;
}

Vector4 MaterialProperties::GetVector(int id, Vector4 fallback) const {
    const Value* v = Find(id);
    if (!v) return fallback;
    if (auto* q = std::get_if<Vector4>(v)) return *q;
    if (auto* c = std::get_if<Color>(v)) return Vector4(*c);
    return fallback;
}

Matrix4x4 MaterialProperties::GetMatrix(int id, Matrix4x4 fallback) const {
    const Value* v = Find(id);
    if (auto* m = v ? std::get_if<Matrix4x4>(v) : nullptr) return *m;
    return fallback;
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(int id) const {
    const Value* v = Find(id);
    if (auto* t = v ? std::get_if<std::shared_ptr<Texture>>(v) : nullptr) return *t;
    return nullptr;
}

}  // namespace tb
