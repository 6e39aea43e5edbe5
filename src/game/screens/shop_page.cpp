/*
 * Keeps the rows of a shop page: makes them, orders them and removes them. The click list is
 * shared by all rows, so the page subscribes on enable and unsubscribes on disable, which keeps
 * hidden pages from answering.
 */
#include "game/screens/shop_page.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

#include <algorithm>

void ShopPage::OnEnable() { ShopListElement::OnClick().Add({this, &ShopPage::RowClicked}); }

void ShopPage::OnDisable() { ShopListElement::OnClick().Remove({this, &ShopPage::RowClicked}); }

engine::ScrollRect* ShopPage::Scroll() const { return Owner().GetInChildren<engine::ScrollRect>(true).Get(); }

void ShopPage::RemoveRows() {
    for (const auto& row : _listElements) {
        if (!row) continue;
        row->Owner().SetActive(false);
        engine::Destroy(row->Owner());
    }
    _listElements.clear();
}

ShopListElement& ShopPage::MakeRow() {
    engine::Transform* parent = _content ? &_content->GetTransform() : &GetTransform();
    // The new row is not added to _listElements; the caller must do that, or RemoveRows and
    // SortRows will miss it.
    const engine::Ref<ShopListElement> row = _rowTemplate.Instantiate(parent);
    if (!row) throw std::logic_error("the shop's row template has no row");
    return *row;
}

void ShopPage::SortRows() {
    std::vector<engine::Ref<ShopListElement>> sorted = _listElements;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->PlayerLevelToUnlock() > b->PlayerLevelToUnlock(); });
    // Each row moves to the front in turn, so the last one ends up first: levels sorted as 3, 2, 1
    // stand as 1, 2, 3. _listElements keeps its own order.
    for (const auto& row : sorted)
        row->GetTransform().SetAsFirstSibling();
}
