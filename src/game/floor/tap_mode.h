#pragma once

/// The touch phase on which a tappable object reacts.
enum class TapMode { OnUp = 0, OnDown = 1 };
