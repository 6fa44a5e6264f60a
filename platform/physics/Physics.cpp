/*
 * Gives game code static access to the current physics world. Each call looks the world up again
 * and forwards to it, after turning the layer mask and the trigger setting into the plain values
 * the world takes. With no physics system running, queries find nothing, setters do nothing and
 * getters return fixed defaults.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace tb {

namespace {

// The result may be null and is looked up for each call, so callers test it and do not keep it.
detail::PhysicsWorld* World() {
    PhysicsSystem* system = PhysicsSystem::Get();
    return system ? &system->World() : nullptr;
}

bool HitTriggers(const detail::PhysicsWorld& world, QueryTriggerInteraction triggers) {
    switch (triggers) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        case QueryTriggerInteraction::UseGlobal:
            // UseGlobal leaves the switch and takes the world's own setting; the other two modes
            // override that setting for a single query.
            break;
    }
    return world.QueriesHitTriggers();
}

uint32_t Mask(int layerMask) {
    // The conversion keeps the bit pattern, so -1 becomes a mask with all 32 bits set.
    return static_cast<uint32_t>(layerMask);
}

}  // namespace

Vector3 Physics::Gravity() {
    detail::PhysicsWorld* world = World();
    return world ? world->Gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(Vector3 gravity) {
    // Without a world the value is dropped, not stored for later, and Gravity goes on returning
    // its default.
    if (detail::PhysicsWorld* world = World()) world->SetGravity(gravity);
}

bool Physics::QueriesHitTriggers() {
    detail::PhysicsWorld* world = World();
    return world ? world->QueriesHitTriggers() : true;
}

void Physics::SetQueriesHitTriggers(bool on) {
    if (detail::PhysicsWorld* world = World()) world->SetQueriesHitTriggers(on);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask,
                      QueryTriggerInteraction triggers) {
    detail::PhysicsWorld* world = World();
    // The order of the && matters: HitTriggers dereferences the world, so the null test must come
    // first. Without a world, hit is left as the caller passed it, so read it only after a true
    // result.
    return world && world->Raycast(ray, maxDistance, Mask(layerMask), HitTriggers(*world, triggers), &hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), maxDistance, hit, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    detail::PhysicsWorld* world = World();
    // The null pointer tells the world that the caller wants only a yes or no.
    return world && world->Raycast(ray, maxDistance, Mask(layerMask), HitTriggers(*world, triggers), nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    if (detail::PhysicsWorld* world = World()) {
        world->RaycastAll(ray, maxDistance, Mask(layerMask), HitTriggers(*world, triggers), hits);
    }
    return hits;
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    detail::PhysicsWorld* world = World();
    return world &&
           world->SphereCast(ray, radius, maxDistance, Mask(layerMask), HitTriggers(*world, triggers), &hit);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    // The vector holds plain pointers that own nothing; they should not be kept beyond the life of
    // the colliders.
    std::vector<Collider*> found;
    if (detail::PhysicsWorld* world = World()) {
        world->OverlapSphere(center, radius, Mask(layerMask), HitTriggers(*world, triggers), found);
    }
    return found;
}

bool Physics::RaycastFromScreen(const Camera& camera, Vector3 screenPoint, float maxDistance, RaycastHit& hit,
                                int layerMask) {
    // The camera turns the screen point into a ray, and the trigger mode is left at Raycast's
    // default.
    return Raycast(camera.ScreenPointToRay(screenPoint), maxDistance, hit, layerMask);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The world stores whether layers collide, the opposite of ignoring, so the flag is inverted
    // here and again when read back below.
    if (detail::PhysicsWorld* world = World()) world->SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    detail::PhysicsWorld* world = World();
    // Without a world this reports false, meaning that the pair is not ignored.
    return world && !world->LayersCollide(layer1, layer2);
}

void Physics::SyncTransforms() {
    // Brings the world in line with the transforms at once, for code that moves objects and needs
    // the result before the next step.
    if (detail::PhysicsWorld* world = World()) world->Sync();
}

}  // namespace tb
