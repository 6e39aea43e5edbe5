/*
 * Follows scenes through registering, loading, adding, replacing and unloading by index. The
 * fixture registers a bootstrap scene as 0 and a level as 1, whose markers write to a shared
 * journal. A routine on the bootstrap object loads and unloads the level, so the journal shows how
 * its progress interleaves with the scene's hooks.
 */
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> journal;

struct Marker : Component {
    std::string id;
    explicit Marker(std::string name)
        : id(std::move(name)) {}
    void OnCreate() override { journal.push_back(id + ".create"); }
    void OnFirstFrame() override { journal.push_back(id + ".first"); }
    void OnDestroy() override { journal.push_back(id + ".destroy"); }
};

struct Loader : Component {
    std::shared_ptr<SceneLoad> load;
    Routine LoadLevel() {
        load = Application::Get().Scenes().LoadAsync(1, true);
        journal.push_back("asked");
        // The condition holds a plain pointer; the load member keeps the object alive while the
        // routine waits.
        SceneLoad* pending = load.get();
        auto loaded = Until([pending] { return pending->done; });
        co_await std::move(loaded);
        journal.push_back("loaded");
        // Gives the level one more frame before the unload is asked for.
        co_await NextFrame();
        Application::Get().Scenes().UnloadAsync(1);
        journal.push_back("unload asked");
    }
};

class SceneLoading : public testing_support::EngineTest {
protected:
    SceneLoading() {
        journal.clear();
        app.Scenes().Register(0, "bootstrap", [](Scene& s) { s.CreateRoot("boot").Add<Marker>("boot"); });
        app.Scenes().Register(1, "level", [](Scene& s) {
            SceneObject& root = s.CreateRoot("level");
            root.Add<Marker>("level");
            SceneObject::Create("child", &root.GetTransform()).Add<Marker>("child");
        });
    }
};

} // namespace

TEST_F(SceneLoading, ALoadedScenesFirstFramesRunBeforeTheWaitingRoutineGoesOn) {
    app.Scenes().Load(0);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"boot.create", "boot.first"}));
    journal.clear();
    Scene* boot = app.Scenes().GetByBuildIndex(0);
    ASSERT_NE(boot, nullptr);
    Loader& loader = boot->Find("boot")->Add<Loader>();
    loader.StartRoutine(loader.LoadLevel());
    // Four frames cover the whole trip. The level's first-frame hooks must come before "loaded",
    // so waiting code finds a scene that has already started.
    Step(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"asked", "level.create", "child.create", "level.first", "child.first",
                                                 "loaded", "unload asked", "level.destroy", "child.destroy"}));
    EXPECT_EQ(app.Scenes().GetByBuildIndex(1), nullptr);
    // The level was added beside the bootstrap scene, which stays active throughout.
    EXPECT_EQ(app.Scenes().ActiveScene(), boot);
}

TEST_F(SceneLoading, ASingleLoadReplacesEveryScene) {
    app.Scenes().Load(0);
    Step();
    app.Scenes().Load(1, true);
    Step();
    EXPECT_EQ(app.Scenes().Loaded().size(), 2u);
    // False replaces both loaded scenes, including the earlier copy of scene 0; true above added
    // to them.
    app.Scenes().Load(0, false);
    Step();
    ASSERT_EQ(app.Scenes().Loaded().size(), 1u);
    EXPECT_EQ(app.Scenes().Loaded()[0]->BuildIndex(), 0);
}

TEST_F(SceneLoading, MovingAnObjectKeepsItAliveWhenItsSceneUnloads) {
    app.Scenes().Load(0);
    app.Scenes().Load(1, true);
    Step();
    Scene* level = app.Scenes().GetByBuildIndex(1);
    SceneObject* child = level->Find("level/child");
    ASSERT_NE(child, nullptr);
    // The child is detached first, making it a root of its own, and then handed to the other
    // scene. Still under the level's root, it would belong to the tree being unloaded.
    child->GetTransform().SetParent(nullptr);
    app.Scenes().MoveToScene(*child, *app.Scenes().GetByBuildIndex(0));
    const Ref<SceneObject> kept = child;
    app.Scenes().UnloadAsync(1);
    Step();
    EXPECT_TRUE(kept);
    EXPECT_EQ(&kept->GetScene(), app.Scenes().GetByBuildIndex(0));
}

TEST_F(SceneLoading, AMissingSceneIsAnError) {
    // Only 0 and 1 are registered, so this must log one error and not throw.
    app.Scenes().Load(9);
    Step();
    EXPECT_EQ(TakeErrors().size(), 1u);
}
