#pragma once

#include "engine/ui/layout_group.h"

/// A grid that sizes itself to a fixed number of columns and aligns its last, incomplete line on
/// its own by the child alignment (centred under a centred grid), instead of starting it at the
/// first column.
class ItemsGridLayoutGroup final : public engine::GridLayoutGroup {
public:
    void SetLayoutVertical() override;

    /// The columns and rows for `n` children in a group of the given size.
    void Counts(int n, engine::Vec2 size, int& columns, int& rows) const;
};
