/*
 * Numbers engine objects, counts the live ones and gives each a life block through which Refs
 * learn of its death.
 */
#include "platform/engine/Object.h"

#include <cstdlib>
#include <string>

#include "platform/base/Log.h"
#include "platform/engine/Ref.h"

namespace tb {

namespace {
uint64_t nextId = 1;
uint64_t liveCount = 0;
}  // namespace

Object::Object() : life_(new detail::LifeBlock{this, 0}), id_(nextId++) { ++liveCount; }

Object::~Object() {
    --liveCount;
    life_->object = nullptr;
    // With Refs remaining, the block stays and ReleaseLife frees it at the last one.
    if (life_->refs == 0) delete life_;
}

uint64_t LiveObjectCount() { return liveCount; }

void detail::FreeLife(LifeBlock* block) { delete block; }

void FailEmptyRef(const char* typeName) {
    LogError(std::string("Dereferenced an empty Ref<") + typeName + ">: its target was destroyed");
    std::abort();
}

}  // namespace tb
