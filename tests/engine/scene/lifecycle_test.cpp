/*
 * Pins down when component hooks run and when destruction, focus changes and application end take
 * effect. Recorder components write their hooks into one shared journal, and the tests alternate
 * actions, frame steps and Take to see what each step added. Creation and enabling show up
 * straight away, while destruction and focus changes wait for a frame. Taking the journal at the
 * right moment matters, since notes left over from setup would end up in the next comparison.
 */
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/engine_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by all recorders, so the order of entries also shows the order between different
// components and objects.
std::vector<std::string> journal;

/// Writes every hook it hears into the journal, prefixed with its name.
struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string name)
        : id(std::move(name)) {}
    void Note(const char* what) { journal.push_back(id + "." + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool has) override { Note(has ? "focus" : "blur"); }
};

struct Thrower : Component {
    int frames = 0;
    void OnFrame() override {
        ++frames;
        // Thrown after the count goes up, so the count includes the calls that failed.
        throw std::runtime_error("hook failed");
    }
};

class Lifecycle : public testing_support::EngineTest {
protected:
    // The journal outlives each test, so entries from the one before have to be dropped here.
    Lifecycle() { journal.clear(); }
    // Hands over the notes and leaves the journal empty, so each call returns just what happened
    // since the last one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

} // namespace

TEST_F(Lifecycle, AnObjectsHooksRunInFrameOrder) {
    SceneObject& o = SceneObject::Create("a");
    o.Add<Recorder>("a");
    // Both hooks have run by the time Add returns; the first-frame hook waits for the step.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.create", "a.enable"}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.first", "a.frame", "a.late"}));
    o.SetActive(false);
    o.SetActive(true);
    Step();
    // Switching off and on again repeats disable and enable, but neither create nor first: those
    // run once in a component's life.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.disable", "a.enable", "a.frame", "a.late"}));
    Destroy(o);
    EXPECT_TRUE(Take().empty()); // takes effect at the end of the frame
    Step();
    // The object still gets its full last frame before it is disabled and destroyed.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.frame", "a.late", "a.disable", "a.destroy"}));
}

TEST_F(Lifecycle, TemplateHooksRunOnlyWhenTheTreeIsComplete) {
    const Template<Recorder> tmpl("row", [](SceneObject& root) {
        root.Add<Recorder>("root");
        // At this point the root already has its Recorder, yet no create note may come before this
        // entry: hooks are held back until the builder returns, then run for the root before the
        // child.
        journal.push_back("built root");
        SceneObject& child = SceneObject::Create("child", &root.GetTransform());
        child.Add<Recorder>("child");
        journal.push_back("built child");
    });
    const Ref<Recorder> row = tmpl.Instantiate();
    ASSERT_TRUE(row);
    EXPECT_EQ(Take(), (std::vector<std::string>{"built root", "built child", "root.create", "root.enable",
                                                "child.create", "child.enable"}));
    // Copying an object made from a template runs the template again.
    const Ref<Recorder> copy = Copy(*row);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), row.Get());
    // One child, not two: the builder supplies the whole tree and the original's child is not
    // copied on top.
    EXPECT_EQ(copy->Owner().Children().size(), 1u);
    EXPECT_EQ(Take().front(), "built root");
}

TEST_F(Lifecycle, ActivatingRunsPendingCreateAndEnableAtOnce) {
    SceneObject& parent = SceneObject::Create("p");
    parent.SetActive(false);
    SceneObject& child = SceneObject::Create("c", &parent.GetTransform());
    child.Add<Recorder>("c");
    // Under an inactive parent even the create hook is held back, not just enable.
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.create", "c.enable"}));
}

TEST_F(Lifecycle, RefsReadNullOnceTheTargetIsDestroyed) {
    SceneObject& o = SceneObject::Create("a");
    const Ref<Recorder> r = &o.Add<Recorder>("a");
    const Ref<SceneObject> ro = &o;
    Destroy(o);
    EXPECT_TRUE(r); // until the end of the frame
    Step();
    EXPECT_FALSE(r);
    EXPECT_FALSE(ro);
    // Going through the reference throws instead of touching freed memory, while Get on the next
    // line gives a plain null for callers that want to test.
    EXPECT_THROW((void)r->id, NullRefError);
    EXPECT_EQ(r.Get(), nullptr);
}

TEST_F(Lifecycle, DestructionTakesTheTreeAsItStandsAtTheEndOfTheFrame) {
    // As a shelf takes the last item out of a box that is thrown away the moment it is empty.
    SceneObject& shelf = SceneObject::Create("shelf");
    SceneObject& box = SceneObject::Create("box");
    SceneObject& item = SceneObject::Create("item", &box.GetTransform());
    SceneObject& label = SceneObject::Create("label", &item.GetTransform());
    // These two references tell the outcomes apart: the item is only moved out of the box, while
    // doomed is moved out and also destroyed in its own right.
    const Ref<Recorder> kept = &item.Add<Recorder>("item");
    label.Add<Recorder>("label");
    SceneObject& doomed = SceneObject::Create("doomed", &box.GetTransform());
    const Ref<Recorder> gone = &doomed.Add<Recorder>("doomed");
    SceneObject& twice = SceneObject::Create("twice", &box.GetTransform());
    twice.Add<Recorder>("twice");
    Step();
    Take();
    Destroy(box);
    Destroy(doomed); // destroyed itself as well: it goes wherever it is moved
    Destroy(twice);
    // The move comes after Destroy(box) but before the end of the frame, so the item and the label
    // below it are no longer in the box's tree when that is taken down.
    item.GetTransform().SetParent(&shelf.GetTransform(), true);
    doomed.GetTransform().SetParent(&shelf.GetTransform(), true);
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(gone);
    // Moving to the shelf saves it from the box's destruction but not from its own, which must
    // still happen just once.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "doomed.destroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "twice.destroy"), 1) << "destroyed with its parent, once";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "item.destroy"), 0);
    Take();

    // What was taken out lives on as any other object: it takes new components and can be destroyed.
    item.Add<Recorder>("more");
    EXPECT_EQ(Take(), (std::vector<std::string>{"more.create", "more.enable"}));
    Destroy(item);
    Step();
    EXPECT_FALSE(kept);
    const auto destroyed = Take();
    EXPECT_NE(std::find(destroyed.begin(), destroyed.end(), "item.destroy"), destroyed.end());
    // The label was never destroyed directly; it goes as a child of the item.
    EXPECT_NE(std::find(destroyed.begin(), destroyed.end(), "label.destroy"), destroyed.end());
}

TEST_F(Lifecycle, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    SceneObject& o = SceneObject::Create("a");
    Thrower& t = o.Add<Thrower>();
    // Added after the thrower on the same object, so its notes show that a failed hook does not
    // stop the components behind it.
    o.Add<Recorder>("after");
    Take();
    Step(2);
    // A throw does not switch the component off: it is called again in the second frame and logs a
    // second error.
    EXPECT_EQ(t.frames, 2);
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"after.first", "after.frame", "after.late", "after.frame", "after.late"}));
}

TEST_F(Lifecycle, FocusChangesArriveAtTheStartOfTheNextFrame) {
    SceneObject::Create("a").Add<Recorder>("a");
    Step();
    Take();
    app.SetFocus(false);
    EXPECT_TRUE(Take().empty());
    Step();
    // The blur comes ahead of the frame hook, so a component can react to it within the same
    // frame.
    EXPECT_EQ(Take().front(), "a.blur");
    // A close request normally brings a loss of focus with it, but the focus went two lines of
    // events ago, so the next frame must open with the ordinary hook.
    app.RequestClose(); // already unfocused: no second loss
    Step();
    EXPECT_EQ(Take().front(), "a.frame");
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(Lifecycle, AFocusChangeSkipsComponentsThatHaveNotHadTheirFirstFrame) {
    SceneObject::Create("a").Add<Recorder>("a");
    Step();
    Take();
    SceneObject::Create("b").Add<Recorder>("b");
    // At this moment b has been created and enabled but has not had its first frame, which is what
    // keeps the blur from it.
    app.SetFocus(false);
    Step();
    const auto notes = Take();
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "a.blur"), 1);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "b.blur"), 0) << "b starts after the focus is delivered";
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "b.first"), 1);
}

TEST_F(Lifecycle, CloseDeliversALossOfFocusButAQuitDoesNot) {
    SceneObject::Create("a").Add<Recorder>("a");
    Step();
    Take();
    app.Quit();
    Step();
    // The application still has focus here, so a blur at the front would mean that Quit had sent
    // one.
    EXPECT_EQ(Take().front(), "a.frame");
    EXPECT_TRUE(app.QuitRequested());
}

// Stands outside the fixture because it has to control the application's lifetime itself.
TEST(ApplicationEnd, RunWideStateIsResetWhenTheApplicationEnds) {
    static int runWide = 0;
    {
        Application app;
        runWide = 5;
        // The callback has to run when the inner scope destroys the application. The variable is
        // static, so the lambda can reach it without a capture and it is still there afterwards.
        Application::AtEnd([] { runWide = 0; });
    }
    EXPECT_EQ(runWide, 0);
    Application again; // a second run in the same process
    EXPECT_EQ(Application::Current(), &again);
}
