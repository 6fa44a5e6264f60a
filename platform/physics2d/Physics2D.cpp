/*
 * Static entry points that forward to the current engine's 2D world. Each call fetches the world
 * afresh through World(), so no pointer to it is kept here. With no engine running, setters and
 * SyncTransforms do nothing, while getters and queries return a fixed fallback or an empty result.
 */
#include "platform/physics2d/Physics2D.h"

#include "platform/physics2d/Physics2DSystem.h"
#include "platform/physics2d/detail/World2D.h"

namespace tb {

namespace {

// Null only when no engine is running. Otherwise Get installs the system if need be, so even a
// plain getter can create the world.
detail::World2D* World() {
    Physics2DSystem* system = Physics2DSystem::Get();
    return system ? &system->World() : nullptr;
}

// The cast keeps the bit pattern, so AllLayers (-1) becomes 0xFFFFFFFF and layer 31, the sign bit
// of the int, works like the others.
uint32_t Mask(int layerMask) {
    return static_cast<uint32_t>(layerMask);
}

}  // namespace

Vector2 Physics2D::Gravity() {
    detail::World2D* world = World();
    return world ? world->Gravity() : Vector2(0.0f, -9.81f);
}

void Physics2D::SetGravity(Vector2 gravity) {
    if (detail::World2D* world = World()) world->SetGravity(gravity);
}

bool Physics2D::QueriesHitTriggers() {
    detail::World2D* world = World();
    return world ? world->QueriesHitTriggers() : true;
}

void Physics2D::SetQueriesHitTriggers(bool on) {
    if (detail::World2D* world = World()) world->SetQueriesHitTriggers(on);
}

bool Physics2D::QueriesStartInColliders() {
    detail::World2D* world = World();
    return world ? world->QueriesStartInColliders() : true;
}

void Physics2D::SetQueriesStartInColliders(bool on) {
    if (detail::World2D* world = World()) world->SetQueriesStartInColliders(on);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    detail::World2D* world = World();
    return world ? world->Raycast(origin, direction, distance, Mask(layerMask)) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    std::vector<RaycastHit2D> hits;
    if (detail::World2D* world = World())
        world->RaycastAll(origin, direction, distance, Mask(layerMask), hits);
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    detail::World2D* world = World();
    return world ? world->OverlapPoint(point, Mask(layerMask)) : nullptr;
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    std::vector<Collider2D*> found;
    if (detail::World2D* world = World()) world->OverlapCircle(center, radius, Mask(layerMask), true, found);
    // This is whichever collider the world listed first; nothing here sorts by distance.
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    std::vector<Collider2D*> found;
    if (detail::World2D* world = World()) world->OverlapCircle(center, radius, Mask(layerMask), false, found);
    return found;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The world takes the opposite sense, whether the layers collide, so ignore = true is passed
    // on as false.
    if (detail::World2D* world = World()) world->SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    detail::World2D* world = World();
    // Without a world no pair counts as ignored.
    return world && !world->LayersCollide(layer1, layer2);
}

void Physics2D::SyncTransforms() {
    // This is the same Sync that opens a fixed step, not the SyncForQuery that colliders use for
    // their own queries.
    if (detail::World2D* world = World()) world->Sync();
}

}  // namespace tb
