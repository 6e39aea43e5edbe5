#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <vector>

class ContainerProduct;

/// The checkout belt: it takes a shopper's products.
class ProductsOnBelt final : public engine::Component {
public:
    /// Puts a shopper's products on the belt.
    void LoadProducts(std::vector<engine::Ref<ContainerProduct>> products);
};
