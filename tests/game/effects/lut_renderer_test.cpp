/*
 * Checks that a LUTRenderer puts its asset's texture among the mesh renderer's property overrides
 * as frames pass. A change to the component shows there after the next Step, so each check follows
 * one.
 */
#include "game/effects/lut/lut_renderer.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/rig.h"

namespace {

class LookUpTable : public testing_support::Rig {};

TEST_F(LookUpTable, TheRendererGetsTheTableEveryFrameBesideItsOtherOverrides) {
    auto& object = engine::SceneObject::Create("sign");
    auto& renderer = object.Add<engine::MeshRenderer>();
    renderer.properties.SetFloat("_Glow", 0.5f);
    auto& lut = object.Add<Drovi::LUT::LUTRenderer>();
    lut._renderer = renderer;
    Step();
    EXPECT_EQ(renderer.properties.FindTexture("_LUT"), nullptr) << "no table yet";

    auto asset = std::make_shared<Drovi::LUT::LUTAsset>();
    asset->LUT = std::make_shared<engine::Texture>(4, 1);
    lut.Asset = asset;
    Step();
    EXPECT_EQ(renderer.properties.FindTexture("_LUT"), asset->LUT.get());
    // The value was set with SetFloat but is looked up with FindVector.
    ASSERT_NE(renderer.properties.FindVector("_Glow"), nullptr) << "the renderer's own overrides stay";

    // A table swapped in reaches the renderer on the next frame, under the named property.
    auto next = std::make_shared<Drovi::LUT::LUTAsset>();
    next->LUT = std::make_shared<engine::Texture>(4, 1);
    lut.Asset = next;
    // The property name is read again during the step too, so it can change while the component is
    // running.
    lut._property = "_Palette";
    Step();
    EXPECT_EQ(renderer.properties.FindTexture("_Palette"), next->LUT.get());
}

} // namespace
