#pragma once

#include "engine/scene/template.h"
#include "game/framework/services/systems_scope.h"
#include "game/screens/base_ui.h"
#include "game/screens/shop_list_element.h"

#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

/// What the shop's three pages share: a row template, the column the rows stand in and the rows.
/// A page handles the rows' shared click only while it is shown.
class ShopPage : public BaseUI {
public:
    engine::Template<ShopListElement> _rowTemplate;
    /// The parent of the rows; its vertical layout stacks them.
    engine::Ref<engine::RectTransform> _content;
    std::vector<engine::Ref<ShopListElement>> _listElements;

    /// The first scroll view among the page's children (the tutorials scroll it).
    [[nodiscard]] engine::ScrollRect* Scroll() const;

protected:
    ShopPage() = default;
    void OnEnable() override;
    void OnDisable() override;
    /// A click on a row's buy button while this page is shown.
    virtual void OnRowClicked(ShopListElement& row) = 0;

    /// Removes every row. They leave the layout at once and are destroyed at the end of the frame.
    void RemoveRows();
    /// A new row from the template under the content.
    ShopListElement& MakeRow();
    /// Lowest unlock level first; rows with equal levels in reverse list order.
    void SortRows();

private:
    void RowClicked(ShopListElement& row) { OnRowClicked(row); }
};

/// The current level's system of type T; null when no level has built its systems.
template <class T> T* LevelSystem() {
    return SystemLocator::SystemsScope::IsInitialied() ? SystemLocator::SystemsScope::Get<T>() : nullptr;
}
