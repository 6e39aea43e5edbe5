#include "game/till/products_on_belt.h"

#include "engine/scene/scene_object.h"
#include "game/floor/container_product.h"

void ProductsOnBelt::LoadProducts(std::vector<engine::Ref<ContainerProduct>> products) {
    // Side by side along the belt, shown.
    float offset = 0;
    for (const auto& product : products) {
        if (!product) continue;
        engine::Transform& t = product->GetTransform();
        t.SetParent(&GetTransform(), false);
        t.SetLocal({0, 0, offset}, engine::Quat(1, 0, 0, 0));
        product->Owner().SetActive(true);
        offset -= 0.15f;
    }
}
