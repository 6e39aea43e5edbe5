/*
 * Pins down the number helpers, the curve and mask checks and the recursive layer change by
 * comparing them with exact results, mostly at the edges: halves, swapped bounds, values beyond
 * the int range, empty curves and masks. The numeric tests need no engine, while the layer test
 * builds a small object tree and so runs on the engine fixture.
 */
#include "game/framework/utils/extension_methods.h"

#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

#include <limits>

using EM = ExtensionMethods;

TEST(ExtensionMethods, RoundingClampingAndSignKeepTheirExactRules) {
    // Halves go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, but 1.5 gives 2 and 3.5 gives
    // 4.
    const std::pair<float, int> rounding[] = {{0.5f, 0},    {1.5f, 2}, {-0.5f, 0}, {2.4999f, 2},
                                              {2.5001f, 3}, {2.5f, 2}, {3.5f, 4},  {-2.5f, -2}};
    for (const auto& [value, expected] : rounding)
        EXPECT_EQ(EM::RoundToInt(value), expected) << value;
    EXPECT_EQ(EM::Clamp(5.0f, 10.0f, 0.0f), 10.0f); // the minimum is tested first
    EXPECT_EQ(EM::Clamp(5, 10, 0), 10);
    EXPECT_EQ(EM::Sign(0.0f), 1.0f);
    EXPECT_EQ(EM::Sign(-0.1f), -1.0f);
    EXPECT_EQ(MathD::RoundAngle(540), 180);
    // Only whole turns are taken off and the sign stays, so -270 is unchanged, whereas
    // NormalizeAngle below turns -90 into 270.
    EXPECT_EQ(MathD::RoundAngle(-270), -270);
    EXPECT_EQ(EM::RoundToLargestInt(2.1f), 3);
    EXPECT_EQ(EM::FloorToInt(-2.5f), -3);
    EXPECT_EQ(EM::FloorToInt(3.0e9f), std::numeric_limits<int>::max()); // not a wrapped or undefined one
    EXPECT_EQ(EM::RoundToInt(-3.0e9f), std::numeric_limits<int>::min());
    EXPECT_EQ(EM::NormalizeAngle(-90), 270);
    EXPECT_EQ(EM::Map(5, 0, 10, 100, 200), 150);
    EXPECT_EQ(EM::MapClamped(20, 0, 10, 100, 200), 200);
    // The path is 2 long, so 0.75 of it is 1.5: the whole first segment and half of the second.
    EXPECT_EQ(EM::GetLinearPosition({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0.75f), engine::Vec3(1, 0.5f, 0));
    EXPECT_EQ(EM::YParabola(engine::Vec3(0), engine::Vec3(2, 0, 0), 1, 0.5f), engine::Vec3(1, 1, 0));
}

TEST(ExtensionMethods, ConstantCurvesAndLayerMasks) {
    EXPECT_FALSE(EM::IsConstantCurve(engine::Curve({{0, 1}, {1, 1}, {2, 2}})));
    EXPECT_TRUE(EM::IsConstantCurve(engine::Curve({{0, 3}, {1, 3}})));
    EXPECT_TRUE(EM::IsConstantCurve(engine::Curve()));
    EXPECT_EQ(EM::ToLayer(1u), 0);
    EXPECT_EQ(EM::ToLayer(1u << 9), 9);
    EXPECT_EQ(EM::ToLayer(0), -1);
    // Bits 0 and 31 are both set, so no single layer fits and the answer is the same as for an
    // empty mask.
    EXPECT_EQ(EM::ToLayer(0x80000001u), -1);
}

namespace {
class LayerTree : public testing_support::EngineTest {};
} // namespace

TEST_F(LayerTree, SetGameLayerRecursiveStopsBelowInactiveChildren) {
    engine::SceneObject& root = engine::SceneObject::Create("root");
    engine::SceneObject& active = engine::SceneObject::Create("active", &root.GetTransform());
    engine::SceneObject& deep = engine::SceneObject::Create("deep", &active.GetTransform());
    engine::SceneObject& hidden = engine::SceneObject::Create("hidden", &root.GetTransform());
    engine::SceneObject& under = engine::SceneObject::Create("under", &hidden.GetTransform());
    hidden.SetActive(false);
    EM::SetGameLayerRecursive(root, engine::Layers::Mask({"RenderTop"}));
    for (auto* o : {&root, &active, &deep, &hidden})
        EXPECT_EQ(o->Layer(), engine::Layers::RenderTop) << o->Name();
    // The inactive child itself gets the layer, but the walk does not go on to its children.
    EXPECT_EQ(under.Layer(), engine::Layers::Default);
}
