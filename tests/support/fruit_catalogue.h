#pragma once

#include "engine/scene/template.h"
#include "game/floor/box_container.h"
#include "game/floor/container_product.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/utils/resources.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace testing_support {

/// The small catalogue the shop-floor rigs stock: apples and bananas at cost 1, each with a bare
/// item template ("AppleItem", "BananaItem") and, when `box` is given, a box template
/// ("AppleBox", "BananaBox") that it makes.
inline void
UseApplesAndBananas(int capacity, float extraCharge,
                    const std::function<engine::Template<BoxContainer>(ProductType, const std::string&)>& box = {}) {
    auto products = std::make_unique<Drovi::Configs::ProductsConfig>();
    for (auto [type, name] : {std::pair{ProductType::Apple, "Apple"}, std::pair{ProductType::Banana, "Banana"}}) {
        Drovi::Configs::Product p;
        p.Type = type;
        p.cost = 1;
        p.extraCharge = extraCharge;
        p.productsCapacity = capacity;
        p.ProductTemplate = std::string(name) + "Item";
        if (box) {
            p.BoxTemplate = std::string(name) + "Box";
            Resources::AddTemplate("Boxes", box(type, p.BoxTemplate), "BoxContainer");
        }
        Resources::AddTemplate("Items",
                               engine::Template<ContainerProduct>(
                                   p.ProductTemplate, [](engine::SceneObject& o) { o.Add<ContainerProduct>(); }),
                               "ContainerProduct");
        products->Products.push_back(p);
    }
    Drovi::Configs::Configs::Set(std::move(products));
}

} // namespace testing_support
