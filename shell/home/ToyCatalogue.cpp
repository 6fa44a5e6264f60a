/*
 * Keeps one list of toys for the whole program, replaced as a whole by Set and searched in order
 * by Find.
 */
#include "shell/home/ToyCatalogue.h"

#include <string>
#include <utility>

namespace {
std::vector<ToyEntry>& Store() {
    static std::vector<ToyEntry> entries;
    return entries;
}
}  // namespace

void ToyCatalogue::Set(std::vector<ToyEntry> entries) {
    // Pointers that Find gave out earlier do not survive this.
    Store() = std::move(entries);
}

const std::vector<ToyEntry>& ToyCatalogue::Entries() {
    return Store();
}

const ToyEntry* ToyCatalogue::Find(std::string_view sceneName) {
    for (const ToyEntry& e : Store()) {
        if (e.sceneName == sceneName) return &e;
    }
    return nullptr;
}

std::string ToyCatalogue::LockNameFor(std::string_view sceneName) {
    // For example, "Slime" gives "unlock_Slime".
    return "unlock_" + std::string(sceneName);
}
