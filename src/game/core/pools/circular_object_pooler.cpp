/*
 * Builds a fixed number of inactive copies of each template at start and hands them out in turn by
 * template name. A copy comes round again whether or not it is still in use, so a caller can count
 * on it for one round only.
 */
#include "game/core/pools/circular_object_pooler.h"

DEFINE_TYPE(CircularPoolItem) {
    FIELD(TemplateToPool).Required();
    FIELD(AmountToPool);
}

DEFINE_TYPE(CircularObjectPooler) { FIELD(objectsToPool); }

void CircularObjectPooler::OnStart() {
    for (const CircularPoolItem& item : objectsToPool) {
        for (int32_t made = 0; made < item.AmountToPool; ++made) {
            const Ref<SceneNode> copy = Instantiate(item.TemplateToPool);
            copy->SetActive(false);
            _pooledObjects[item.TemplateToPool.Name()].copies.push_back(copy);
        }
    }
}

Ref<SceneNode> CircularObjectPooler::GetObjectWithName(std::string_view ammoName) {
    const auto found = _pooledObjects.find(ammoName);
    if (found == _pooledObjects.end()) throw std::out_of_range(fmt::format("no circular pool is named {}", ammoName));
    Ring& ring = found->second;
    // Yields the old index and stores the next: three copies give 0, 1, 2, 0. The size is not
    // zero, since OnStart makes a ring only when adding a copy.
    return ring.copies[std::exchange(ring.next, (ring.next + 1) % ring.copies.size())];
}

Ref<SceneNode> CircularObjectPooler::EnableWithPositionAndRotation(std::string_view name, Vec3 position,
                                                                   Rotation rotation) {
    const Ref<SceneNode> copy = GetObjectWithName(name);
    copy->SetPose(position, rotation);
    copy->SetActive(true);
    return copy;
}
