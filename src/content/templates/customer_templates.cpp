/*
 * Registers the templates that shoppers are made from and provides the person model that can fill
 * them. Each template's builder adds the customer component and then calls BuildCustomer, which
 * adds the walking agent, the trigger capsule, the body, the bubble, the bag and the payment. The
 * body's look comes from the PersonModel callback, called with the body and an index, which is the
 * form AttachPersonModel has. Models, controllers and product pictures are made on first use and
 * then shared by the copies.
 */
#include "content/templates/customer_templates.h"

#include "content/models/model.h"
#include "content/models/palette.h"
#include "content/models/people.h"
#include "content/models/person_animation.h"
#include "content/models/shop_props.h"
#include "content/screens/ui_kit.h"
#include "content/templates/scenery.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/assets.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/application.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/customers/customer_animator.h"
#include "game/customers/customer_bag.h"
#include "game/customers/customer_idle_anim_state.h"
#include "game/customers/customer_models.h"
#include "game/customers/customer_payment_in_hand.h"
#include "game/customers/emotion_marker.h"
#include "game/customers/trigger_tracker.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/utils/resources.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace content {

using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr float HEIGHT = 1.7f;          ///< Metres, the walker's capsule.
constexpr float RADIUS = 0.28f;         ///< Metres.
constexpr float BUBBLE_UNITS = 1000;    ///< Canvas units per metre on the bubble.
constexpr float BUBBLE_SIZE = 0.34f;    ///< Metres.
constexpr float BUBBLE_LIFT = 0.45f;    ///< Metres above the head.
constexpr float WALK_SPEED = WalkSpeed; ///< Metres per second: the pace the people's walk is drawn for.
constexpr float HELD_NOTE = .8f;        ///< The note in a shopper's hand, smaller than the drawer's.
constexpr float HELD_CARD = .75f;       ///< The card in a shopper's hand.

// The states get no clips here, so a model without its own animator has the parameters, triggers
// and idle behaviour but no motion from this controller. One constant instance serves all such
// models.
std::shared_ptr<const engine::AnimatorController> PlainController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddFloat("Speed").AddFloat("IdleBlend");
        c->AddTrigger("Take").AddTrigger("Choose").AddTrigger("HandUp").AddTrigger("HandDown");
        c->AddState("Idle").AddBehaviour<CustomerIdleAnimState>();
        c->AddState("Joy1");
        c->AddState("Joy2");
        c->SetDefaultState("Idle");
        return c;
    }();
    return controller;
}

Model BagModel() {
    engine::MeshBuilder m;
    m.At({0, .14f, 0}, Vec3(0), [&] { m.RoundedBox({.24f, .26f, .12f}, .03f, colors::Cream); });
    // The label sits on the front, -z. The bag's front face is at -0.06 and the label spans -0.067
    // to -0.057, so it stands 7 mm proud of the bag and does not flicker against it.
    m.At({0, .2f, -.062f}, Vec3(0), [&] { m.RoundedBox({.07f, .06f, .01f}, .02f, colors::Tomato); });
    m.At({0, .3f, 0}, Vec3(0), [&] { m.RoundedBox({.16f, .05f, .02f}, .01f, colors::DarkWood); });
    return Finish(m);
}

struct PropModels {
    Model bag = BagModel();
    // The payment held out at the till: a five-dollar note, or the bank card.
    Model cash = Banknote(5);
    Model card = BankCard();
    // The props are built together at the first call, so later shoppers reuse the same models.
    static PropModels& Get() {
        static PropModels models;
        return models;
    }
};

/// The pictures of products by their catalogue icon names, loaded once each; empty for a name
/// with no picture.
std::optional<engine::Sprite> ProductIcon(ProductType product) {
    static std::map<ProductType, std::optional<engine::Sprite>> cache;
    static bool resetting = false;
    // The flag says that the clean-up is already registered for this run. The clean-up lowers it
    // again, so the next run starts with an empty cache and registers its own.
    if (!resetting) {
        // The pictures belong to one run of the application.
        engine::Application::AtEnd([] {
            cache.clear();
            resetting = false;
        });
        resetting = true;
    }
    if (const auto it = cache.find(product); it != cache.end()) return it->second;
    std::optional<engine::Sprite> sprite;
    const auto* products = Drovi::Configs::Configs::Get<Drovi::Configs::ProductsConfig>();
    // Without the config an empty product stands in, which leads to no picture. That result is
    // cached too, so the products config has to be loaded before the first request for a product.
    const Drovi::Configs::Product entry = products ? products->GetProduct(product) : Drovi::Configs::Product{};
    if (entry.ViewConfig && !entry.ViewConfig->Icon.empty()) {
        const std::string file = "icons/" + entry.ViewConfig->Icon + ".svg";
        // A product without a picture is allowed, so the file is checked first; LoadIcon would
        // report it as an error.
        if (std::filesystem::exists(engine::Assets::Resolve(file))) {
            sprite = kit::LoadIcon(entry.ViewConfig->Icon, {BUBBLE_SIZE * BUBBLE_UNITS, BUBBLE_SIZE * BUBBLE_UNITS});
        }
    }
    // Misses are stored as well, so a product without a picture costs one file check per run.
    cache.emplace(product, sprite);
    return sprite;
}

engine::Image& BubbleImage(engine::RectTransform& parent, std::string name, engine::Vec2 size) {
    engine::RectTransform& rect = engine::CreateUiObject(std::move(name), &parent.GetTransform());
    rect.SetSizeDelta(size);
    auto& image = rect.Owner().Add<engine::Image>();
    image.raycastTarget = false;
    image.SetPreserveAspect(true);
    return image;
}

/// The bubble over the head: a white disc with the product's picture and the cross.
void Bubble(SceneObject& root, engine::Transform& head) {
    SceneObject& holder = SceneObject::Create("Emotion", &head);
    holder.GetTransform().SetLocalPosition({0, BUBBLE_LIFT, 0});
    // The marker sits on the holder and not on the canvas, because it is the canvas that gets
    // switched off below and the marker's own object has to stay active.
    auto& marker = holder.Add<EmotionMarker>();
    engine::RectTransform& canvas = engine::CreateUiObject("Bubble", &holder.GetTransform());
    canvas.Owner().Add<engine::Canvas>().mode = engine::Canvas::Mode::World;
    canvas.SetSizeDelta(engine::Vec2(BUBBLE_SIZE * BUBBLE_UNITS));
    // The canvas is 0.34 * 1000 = 340 units wide, and this scale brings it back to 0.34 metres.
    // The large unit count gives the icons 340 pixels to be drawn with instead of a fraction of
    // one.
    canvas.GetTransform().SetLocalScale(Vec3(1 / BUBBLE_UNITS));
    const float side = BUBBLE_SIZE * BUBBLE_UNITS;
    BubbleImage(canvas, "Disc", engine::Vec2(side)).SetSprite(kit::LoadIcon("badge", engine::Vec2(side)));
    // The icon starts without a sprite. The marker is given the coin and heart pictures and the
    // ProductIcon function to fill it from, so product pictures are not loaded while the shopper
    // is built.
    marker._emotionIcon = &BubbleImage(canvas, "Icon", engine::Vec2(side * .7f));
    engine::Image& cross = BubbleImage(canvas, "Cross", engine::Vec2(side * .6f));
    cross.SetSprite(kit::LoadIcon("close", engine::Vec2(side * .6f)));
    cross.SetColor(colors::Tomato);
    marker._noItem = &cross;
    marker._badPrice = kit::LoadIcon("coin", engine::Vec2(side * .7f));
    marker._joy = kit::LoadIcon("heart", engine::Vec2(side * .7f));
    marker._productIcon = ProductIcon;
    marker._marker = &canvas.Owner();
    canvas.Owner().SetActive(false);
    (void)root;
}

void Bag(SceneObject& root) {
    SceneObject& bag = scenery::Put("Bag", root.GetTransform(), PropModels::Get().bag);
    auto& component = bag.Add<CustomerBag>();
    // The pose in the hand is handed to the component and is not applied to the bag here.
    component._localPosition = BagInHand().position;
    component._localRotation = BagInHand().eulerDegrees;
}

void Payment(SceneObject& root) {
    SceneObject& payment = SceneObject::Create("Payment", &root.GetTransform());
    payment.SetLayer(engine::Layers::Interactive);
    auto& box = payment.Add<engine::BoxCollider>();
    box.SetSize({.24f, .2f, .12f});
    auto& hand = payment.Add<CustomerPaymentInHand>();
    hand._positionRotation = {PaymentInHand().position, PaymentInHand().eulerDegrees};
    // The note and the card are both built at the same spot, and the component keeps a pointer to
    // each of them.
    hand._cash = &scenery::Put("Cash", payment.GetTransform(), PropModels::Get().cash, {Vec3(0), Vec3(0), HELD_NOTE});
    hand._card = &scenery::Put("Card", payment.GetTransform(), PropModels::Get().card, {Vec3(0), Vec3(0), HELD_CARD});
    // Switched off last, once everything is in place, so the payment is neither seen nor hit by
    // physics until it is activated.
    payment.SetActive(false);
}

void BuildCustomer(SceneObject& root, int index, const PersonModel& model) {
    auto& agent = root.Add<engine::NavMeshAgent>();
    agent.speed = WALK_SPEED;
    agent.radius = RADIUS;
    agent.height = HEIGHT;
    agent.stoppingDistance = 0.05f;
    // Shoppers pass through one another: only then does a queue settle.
    agent.avoidance = engine::ObstacleAvoidance::None;
    auto& capsule = root.Add<engine::CapsuleCollider>();
    capsule.SetRadius(RADIUS);
    capsule.SetHeight(HEIGHT);
    // The object's origin is at the feet, so the centre is raised by half the height, 0.85, and
    // the capsule spans 0 to 1.7.
    capsule.SetCenter({0, HEIGHT / 2, 0});
    // A trigger reports overlaps without pushing anything, so the agent alone decides where the
    // shopper goes.
    capsule.SetTrigger(true);
    root.Add<TriggerTracker>();
    root.Add<CustomerAnimator>();

    SceneObject& body = SceneObject::Create("Body", &root.GetTransform());
    // A model's front is its -z, and a walker faces its +z, where it goes: the body turns round
    // so that the person looks the way it walks, at the shelf it browses and at the cashier.
    body.GetTransform().SetLocalEulerAngles({0, 180, 0});
    // Must run before the search below, which looks for an animator that the model may have added
    // under the body.
    model(body, index);
    // A model may bring its own animator; one without gets the plain controller.
    engine::Ref<engine::Animator> animator = body.GetInChildren<engine::Animator>(true);
    if (!animator) animator = &body.Add<engine::Animator>(PlainController());
    engine::Transform* head = animator->Bone("HeadTop");
    // Hung on the head bone, the bubble follows the head as it moves. A model without a "HeadTop"
    // bone gets it on the body instead.
    Bubble(root, head ? *head : body.GetTransform());
    Bag(root);
    Payment(root);
}

template <class T> void Register(int index, const char* typeName, const PersonModel& model) {
    // Index 0 gives "Shopper01" and index 9 gives "Shopper10". This is only the template's name;
    // typeName is passed to Resources separately.
    const std::string number = std::to_string(index + 1);
    const std::string name = "Shopper" + std::string(number.size() < 2 ? "0" : "") + number;
    // The builder runs when a shopper is instantiated, after this function has returned, so it
    // holds its own copies of the index and the model.
    Resources::AddTemplate("Poolable/",
                           engine::Template<T>(name,
                                               [index, model](SceneObject& o) {
                                                   o.Add<T>();
                                                   BuildCustomer(o, index, model);
                                               }),
                           typeName);
}

} // namespace

namespace {

/// Each person's model and controller, built once per run of the program and shared by every copy.
struct People {
    std::array<std::optional<Person>, PersonCount> people;
    std::array<std::shared_ptr<const engine::AnimatorController>, PersonCount> controllers;

    static People& Get() {
        static People cache;
        return cache;
    }
    const Person& Of(int index) {
        // Each person is built when first asked for, not all at the start. The array never moves
        // and a filled entry is not replaced, so the returned reference stays valid.
        auto& person = people[static_cast<std::size_t>(index)];
        if (!person) person = BuildPerson(index);
        return *person;
    }
    /// The person's own controller, with the idle variants blended in now and then.
    std::shared_ptr<const engine::AnimatorController> Controller(int index) {
        auto& controller = controllers[static_cast<std::size_t>(index)];
        if (!controller) {
            // The behaviour is added to a copy because the controller from PersonController is
            // shared and may not be altered. If it has no "Idle" state, the copy is used without
            // the behaviour.
            auto copy = std::make_shared<engine::AnimatorController>(*PersonController(index));
            if (engine::AnimatorState* idle = copy->FindState("Idle")) idle->AddBehaviour<CustomerIdleAnimState>();
            controller = std::move(copy);
        }
        return controller;
    }
};

} // namespace

void AttachPersonModel(SceneObject& body, int index) {
    // Any index is wrapped into range. In C++ the remainder keeps the sign, so -1 stays -1, adding
    // PersonCount makes it PersonCount - 1, and the second remainder brings indices that were
    // already positive back into range.
    index = ((index % PersonCount) + PersonCount) % PersonCount;
    SceneObject& person = PutPerson(body.GetTransform(), People::Get().Of(index));
    // The animator goes on the person, a child of the body, where BuildCustomer finds it and so
    // does not add the plain controller.
    person.Add<engine::Animator>(People::Get().Controller(index));
}

// The index sets both the number in the template's name and the person asked of the model:
// CustomerMale1 has 7, so it is "Shopper08" and its model is called with 7. Changing an index
// therefore changes that shopper's look, while the order of these lines does not affect it.
void RegisterCustomerTemplates(const PersonModel& model) {
    Register<CustomerFemale1>(0, "CustomerFemale1", model);
    Register<CustomerFemale2>(1, "CustomerFemale2", model);
    Register<CustomerFemale3>(2, "CustomerFemale3", model);
    Register<CustomerFemale4>(3, "CustomerFemale4", model);
    Register<CustomerFemale5>(4, "CustomerFemale5", model);
    Register<CustomerFemale6>(5, "CustomerFemale6", model);
    Register<CustomerFemale7>(6, "CustomerFemale7", model);
    Register<CustomerMale1>(7, "CustomerMale1", model);
    Register<CustomerMale2>(8, "CustomerMale2", model);
    Register<CustomerMale3>(9, "CustomerMale3", model);
    Register<CustomerMale4>(10, "CustomerMale4", model);
    Register<CustomerMale5>(11, "CustomerMale5", model);
    Register<CustomerMale6>(12, "CustomerMale6", model);
    Register<CustomerMale7>(13, "CustomerMale7", model);
}

} // namespace content
