#pragma once

/// Whether tutorials of the first-play chain are complete, as the saved record says (read again at
/// every call). The chain indexes are those of the tutorial service.
struct TutorialProgress {
    static constexpr int PRODUCT_BUY_TUTORIAL_INDEX = 3;
    static bool IsShowed(int chainIndex);
    static bool IsProductBuyTutorialShowed() { return IsShowed(PRODUCT_BUY_TUTORIAL_INDEX); }
};
