#pragma once

namespace engine {
class Transform;
}

/// What the sign board needs of the working day: opening and closing the store.
/// The working-day system sets `Instance`.
class IStoreControl {
public:
    static inline IStoreControl* Instance = nullptr;

    virtual ~IStoreControl() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

/// What the sign board needs of the HUD: the goal marker, pointed at an object or at nothing
/// (null). The HUD sets `Instance`.
class IGoalMarker {
public:
    static inline IGoalMarker* Instance = nullptr;

    virtual ~IGoalMarker() = default;
    virtual void SetObject(engine::Transform* target) = 0;
};
