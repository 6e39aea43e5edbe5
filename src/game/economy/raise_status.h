#pragma once

/// The direction of a product's last cost change.
enum class RaiseStatus { Remain = 0, PriceUp = 1, PriceDown = 2 };
