/*
 * Runs the frame and owns the object trees through roots_. Components enter the raw pointer lists
 * in Register and leave them in CompactComponents, which has to run before their owners are freed.
 * Destroy and LoadScreen just record a request that the end of Step carries out, so hooks can call
 * them while lists are being walked. Those walks go by index up to a count taken beforehand,
 * because a hook may append to the list and move its storage. Objects that hooks could delete are
 * held as Ref and checked again before use.
 */
#include "engine/scene/Engine.h"

#include "engine/io/DataFolder.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/net/Network.h"
#include "engine/net/Web.h"
#include "engine/platform/AppBridge.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/Links.h"
#include "engine/text/Localization.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace engine {
namespace {

// Not owning: the constructor points it at the newest engine, and that engine's destructor sets it
// back to null.
Engine* current = nullptr;

}  // namespace

// random_ can read config_.seed because config_ is declared, and so initialized, before it.
Engine::Engine(EngineConfig config) : config_(std::move(config)), random_(config_.seed) {
    if (current) LogWarning("A second engine was created while one exists; the newest is current");
    current = this;
    targetFrameRate = config_.targetFrameRate;
    events_ = std::make_unique<EventSystem>(*this);
    resources_ = std::make_unique<Resources>(config_.contentRoot);
    // The lock comes before the preferences and the device id, since storesWritable() asks it
    // whether this run may write.
    if (!config_.dataDir.empty()) dataFolderLock_ = std::make_unique<DataFolderLock>(config_.dataDir);
    preferences_ = std::make_unique<Preferences>(config_.dataDir / "prefs.json", storesWritable());
    if (config_.deviceId.empty())
        config_.deviceId = config_.dataDir.empty() ? NewDeviceId() : KeptDeviceId(config_.dataDir, storesWritable());
    localization_ = std::make_unique<Localization>(config_.contentRoot / "loc", config_.language);
    web_ = std::make_unique<Web>(config_.settings);
    network_ = std::make_unique<Network>(config_.settings);
    links_ = std::make_unique<Links>(config_.settings);
    // Web and network stand first, so their results arrive before those of deliverers added later.
    deliverers_ = {web_.get(), network_.get()};
    appBridge_ = std::make_unique<ProcessAppBridge>();
    utilityClasses_.Register(std::string(kDesktopUtilitiesClass),
                             [utilities = std::make_shared<DesktopUtilities>()] { return utilities; });
    currentActivity_.dataDir = config_.dataDir;
}

// A null bridge leaves the present one in place, so appBridge() has something to refer to.
void Engine::SetAppBridge(std::unique_ptr<AppBridge> bridge) {
    if (bridge) appBridge_ = std::move(bridge);
}

Engine::~Engine() {
    // The hooks may add or re-parent roots as we go: pass over the roots until a pass leaves
    // them as they were (tearing an object down twice does nothing the second time).
    for (std::vector<Ref<GameObject>> pass;;) {
        pass.assign(roots_.size(), {});
        for (std::size_t i = 0; i < roots_.size(); ++i) pass[i] = roots_[i].get();
        for (auto& ref : pass)
            if (auto* root = ref.get()) TearDown(*root);
        const auto same = [](const Ref<GameObject>& ref, const std::unique_ptr<GameObject>& root) {
            return ref.get() == root.get();
        };
        // Equal means the same objects in the same order. If a hook adds a root to two, the pass
        // holds 2 and roots_ 3, so another pass runs.
        if (std::equal(pass.begin(), pass.end(), roots_.begin(), roots_.end(), same)) break;
    }
    // The coroutine frames go while the objects still exist, as their locals may refer to them.
    for (auto handle : routines_) handle.destroy();
    routines_.clear();
    // Takes the torn down components out of the raw pointer lists before roots_ frees them.
    CompactComponents();
    roots_.clear();
    // The data folder is free before anything below may wait, so that a run started meanwhile
    // can save.
    dataFolderLock_.reset();
    // What still runs is cancelled and the workers end: no callback after the end. None of
    // them waits for a server or the resolver.
    deliverers_.clear();
    web_.reset();
    network_.reset();
    // A newer engine may have taken over; its pointer must stay.
    if (current == this) current = nullptr;
}

Engine* Engine::Current() { return current; }

// Without a data folder there is no lock and the answer is true.
bool Engine::storesWritable() const { return !dataFolderLock_ || dataFolderLock_->held(); }

// --- Frame

void Engine::Step(double deltaTime) {
    // A hook that steps the engine would run the frame inside itself, walking every list it is
    // walking already; the frame in progress is the only one.
    if (stepping_) {
        LogError("Engine::Step called during a frame; ignored");
        return;
    }
    // Clears the flag on every way out of Step, also when a hook throws; otherwise later frames
    // would be refused.
    struct Stepping {
        bool& flag;
        explicit Stepping(bool& f) : flag(f) { flag = true; }
        ~Stepping() { flag = false; }
    } stepping(stepping_);
    deltaTime_ = static_cast<float>(deltaTime);
    time_ += deltaTime;
    // The first frame is number 1, so a wokenInFrame_ of 0 matches no frame and such a component
    // may start at once.
    ++frameCount_;
    RunDeliverers();
    events_->ProcessInput();
    RunStarts();
    RunUpdates(false);
    ResumeRoutines(false);
    RunUpdates(true);
    if (draw_) draw_();
    ResumeRoutines(true);
    if (events_->backKeyLeavingApp() && !quitting_) {
        LogMessage("The back key leaves the app");
        Quit();
    }
    FlushDestroyed();
    // Still inside the frame: what the new screen wakes carries this frame's number and starts in
    // the next one.
    if (pendingScreen_) PerformScreenLoad();
}

void Engine::Advance(double seconds, double frameTime) {
    if (stepping_) {
        LogError("Engine::Advance called during a frame; ignored");
        return;
    }
    // The tolerance stops an extra frame: ten steps of 0.1 from zero sum to just under 1.0, and a
    // plain comparison would run an eleventh. frameTime must be above zero for the end to be
    // reached.
    const double end = time_ + seconds;
    while (time_ + kTimeEpsilon < end && !quitting_) Step(frameTime);
}

void Engine::AddDeliverer(FrameDeliverer& deliverer) { deliverers_.push_back(&deliverer); }

void Engine::RemoveDeliverer(FrameDeliverer& deliverer) {
    const auto it = std::find(deliverers_.begin(), deliverers_.end(), &deliverer);
    if (it == deliverers_.end()) return;
    // During a delivery the slot is emptied instead of erased, so the indexes RunDeliverers is
    // walking do not shift. It erases the nulls afterwards.
    if (delivering_)
        *it = nullptr;
    else
        deliverers_.erase(it);
}

void Engine::RunDeliverers() {
    delivering_ = true;
    // A deliverer added by a callback lies past this count and has its first turn in the next
    // frame.
    const std::size_t count = deliverers_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (auto* deliverer = deliverers_[i]) deliverer->Deliver();
    delivering_ = false;
    std::erase(deliverers_, nullptr);
}

void Engine::RunStarts() {
    const std::size_t count = startQueue_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto* c = startQueue_[i];
        // One woken in frame 7 is passed over in frame 7 and started in frame 8. A disabled or
        // inactive one stays queued until a later frame finds it active and enabled.
        if (c->started_ || c->destroyed_ || !c->isActiveAndEnabled() || c->wokenInFrame_ == frameCount_) continue;
        c->started_ = true;
        c->Start();
    }
    std::erase_if(startQueue_, [](const Component* c) { return c->started_ || c->destroyed_; });
}

void Engine::RunUpdates(bool late) {
    auto& list = late ? lateUpdaters_ : updaters_;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto* c = list[i];
        // Checked just before each call, because an earlier hook in the same pass may have
        // disabled or deactivated this one. Start runs before this pass, so a component started in
        // this frame also gets its first Update in it.
        if (!c->started_ || c->destroyed_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
}

void Engine::Register(Component& component) {
    // One woken during a frame (by input, say) starts in the next frame's update pass.
    component.wokenInFrame_ = stepping_ ? frameCount_ : 0;
    everyone_.push_back(&component);
    startQueue_.push_back(&component);
    // updates_ and lateUpdates_ are read once, here, so they must be set before registration.
    if (component.updates_) updaters_.push_back(&component);
    if (component.lateUpdates_) lateUpdaters_.push_back(&component);
}

// --- Objects

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    if (parent) return parent->AddChild(std::move(name));
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    // A root has no parent to take its state from, so it is made active directly.
    object->activeInHierarchy_ = true;
    // The reference stays valid after the move and when roots_ grows: the pointer moves, the
    // object does not.
    auto& ref = *object;
    roots_.push_back(std::move(object));
    return ref;
}

GameObject* Engine::Instantiate(std::string_view path, GameObject* parent) {
    const auto* builder = templates_.Find(path);
    if (!builder) {
        LogError("Template {} not found", path);
        return nullptr;
    }
    return &Build(*builder, parent);
}

GameObject& Engine::Build(const TemplateBuilder& builder, GameObject* parent) {
    BeginConstruction();
    auto& root = builder(*this, parent);
    EndConstruction(root);
    return root;
}

void Engine::EndConstruction(GameObject& root) {
    // For a build inside a build the counter goes 1, 2, 1, 0. The inner root is queued first, and
    // both wake when the outer build ends.
    constructed_.emplace_back(&root);
    if (--constructing_ > 0) return;
    // Wake once every layout of this construction exists, so Awake can find its siblings.
    auto pending = std::move(constructed_);
    // A moved-from vector has no guaranteed content, and the Awake hooks below may start
    // constructions that fill this list again.
    constructed_.clear();
    for (auto& ref : pending)
        if (auto* object = ref.get()) WakeTree(*object);
}

void Engine::WakeTree(GameObject& object) {
    // Skips the whole subtree: the children of an inactive object are not active in the hierarchy
    // either.
    if (!object.activeInHierarchy_) return;
    // The size and the active flag are read on every turn, since Awake may add a component or
    // deactivate the object.
    for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i)
        object.WakeComponent(*object.components_[i]);
    for (auto& ref : object.ChildRefs())  // a hook may move a child away
        if (auto* child = ref.get()) WakeTree(*child);
}

void Engine::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    // Prevents a second entry in the queue. RunUpdates does not look at this mark, so the
    // components go on updating until the end of the frame.
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    // destroyed_ is set at teardown, so two calls in one frame queue the component twice. The
    // second TearDown returns at once, and the removal checks the Ref again.
    destroyQueue_.emplace_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // PerformScreenLoad reads the survival mark on roots alone, so on a child it would have no
    // effect.
    if (object->parent_) {
        LogWarning("DontDestroyOnLoad only works for root objects: {}", object->name());
        return;
    }
    object->survivesLoad_ = true;
}

void Engine::TearDown(GameObject& object) {
    // Remembered because the object is marked inactive before any hook runs; hooks that ask
    // already see it so.
    const bool wasActive = object.activeInHierarchy_;
    object.activeInHierarchy_ = false;
    object.destroyPending_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto& c = *object.components_[i];
        if (wasActive && c.enableDelivered_) {
            c.enableDelivered_ = false;
            c.OnDisable();
        }
        TearDown(c);
    }
    // A child that a hook moves away has been torn down already; its siblings must not be
    // skipped, and children added meanwhile go too.
    for (auto& ref : object.ChildRefs())
        if (auto* child = ref.get()) TearDown(*child);
    // The size is read each time, so children added by these hooks are reached too; the mark
    // leaves out those already torn down.
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        if (!object.children_[i]->destroyPending_) TearDown(*object.children_[i]);
}

void Engine::TearDown(Component& c) {
    // Makes a repeated teardown harmless, which the destructor's passes and double entries in the
    // destroy queue rely on.
    if (c.destroyed_) return;
    if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        c.OnDisable();
    }
    // A component that never woke gets no OnDestroy.
    if (c.awoken_) c.OnDestroy();
    StopRoutinesOf(c);
    c.destroyed_ = true;
    componentsRemoved_ = true;
}

void Engine::FlushDestroyed() {
    if (destroyQueue_.empty()) {
        // Routines are swept each frame, even when nothing is to be destroyed.
        SweepRoutines();
        return;
    }
    // OnDestroy may destroy more; handle them in the same flush.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        auto* target = destroyQueue_[i].get();
        if (!target) continue;
        // The queue holds the common base Object, so the type decides between tearing down a tree
        // and a single component.
        if (auto* object = dynamic_cast<GameObject*>(target))
            TearDown(*object);
        else if (auto* component = dynamic_cast<Component*>(target))
            TearDown(*component);
    }
    SweepRoutines();
    // Must come between teardown and removal: erasing the owners below frees components that the
    // update lists would still point to.
    CompactComponents();
    for (auto& ref : destroyQueue_) {
        auto* target = ref.get();
        // A parent erased earlier in this loop takes its children along, so a child queued as well
        // is already gone.
        if (!target) continue;
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            if (auto* parent = object->parent_)
                std::erase_if(parent->children_, [object](const auto& c) { return c.get() == object; });
            else
                std::erase_if(roots_, [object](const auto& c) { return c.get() == object; });
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            std::erase_if(component->gameObject_->components_,
                          [component](const auto& c) { return c.get() == component; });
        }
    }
    destroyQueue_.clear();
}

void Engine::CompactComponents() {
    // Spares four full list scans in frames where no component was torn down.
    if (!componentsRemoved_) return;
    componentsRemoved_ = false;
    const auto gone = [](const Component* c) { return c->destroyed_; };
    std::erase_if(startQueue_, gone);
    std::erase_if(updaters_, gone);
    std::erase_if(lateUpdaters_, gone);
    std::erase_if(everyone_, gone);
}

void Engine::Adopt(std::unique_ptr<GameObject> root) { roots_.push_back(std::move(root)); }

// Hands ownership to the caller, who must keep the result or the object is deleted. Null when the
// object is not a root. Adopt is the way back.
std::unique_ptr<GameObject> Engine::Release(GameObject& root) {
    const auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

namespace {
// Depth first: if the first child holds an X and the second child is itself named X, the nested
// one is found. An inactive child hides everything below it.
GameObject* FindActive(const GameObject& object, std::string_view name) {
    for (const auto& child : object.children()) {
        if (!child->activeInHierarchy()) continue;
        if (child->name() == name) return child.get();
        if (auto* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

template <typename Visit>
void VisitActive(const GameObject& object, Visit& visit) {
    if (!object.activeInHierarchy()) return;
    visit(object);
    for (const auto& child : object.children()) VisitActive(*child, visit);
}
}  // namespace

GameObject* Engine::Find(std::string_view name) const {
    for (const auto& root : roots_) {
        if (!root->activeInHierarchy_ || root->destroyPending_) continue;
        if (root->name() == name) return root.get();
        if (auto* found = FindActive(*root, name)) return found;
    }
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    // Collects every match and takes the first in tree order, so it costs as much as the full
    // search.
    const auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    auto collect = [&](const GameObject& o) {
        // The visitor sees const objects, but roots_ owns them as non-const, so the cast is
        // allowed.
        if (o.tag() == tag) found.push_back(const_cast<GameObject*>(&o));
    };
    for (const auto& root : roots_) VisitActive(*root, collect);
    return found;
}

// --- Screens

void Engine::SetBuild(engine::Build build) { build_ = std::move(build); }

// The last call in a frame wins, and the index is checked when the load is carried out.
void Engine::LoadScreen(int index) { pendingScreen_ = index; }

void Engine::PerformScreenLoad() {
    const int index = *pendingScreen_;
    // Cleared before any hook runs, so a LoadScreen called during this load is kept for the end of
    // the next frame.
    pendingScreen_.reset();
    // With 3 screens, 0 to 2 pass. Anything else leaves the current screen standing.
    if (index < 0 || std::size_t(index) >= build_.screens.size()) {
        LogError("Screen {} is not part of the build {}", index, build_.name);
        return;
    }
    // The hooks of the leaving objects may add roots, re-parent or destroy survivors: tear down
    // the roots of the old screen as they were, and drop those only (a survivor destroyed
    // meanwhile waits in the destroy queue for its own teardown).
    std::vector<Ref<GameObject>> leaving;
    for (const auto& root : roots_)
        if (!root->survivesLoad_) leaving.emplace_back(root.get());
    for (auto& ref : leaving)
        if (auto* root = ref.get()) TearDown(*root);
    SweepRoutines();
    CompactComponents();
    for (auto& ref : leaving)
        if (auto* root = ref.get()) {
            // A hook may have put a leaving root under another object, so it is removed from
            // whichever list owns it now.
            if (auto* parent = root->parent_)
                std::erase_if(parent->children_, [root](const auto& c) { return c.get() == root; });
            else
                std::erase_if(roots_, [root](const auto& r) { return r.get() == root; });
        }
    // Set before building, so the builder and the Awake hooks read the new index.
    currentScreen_ = index;
    BeginConstruction();
    // If 2 roots remain, the builder's own roots begin at index 2, and the loop below queues just
    // those for waking.
    const std::size_t firstNew = roots_.size();
    build_.screens[std::size_t(index)](*this);
    // Lowered by hand because EndConstruction takes a single root and a screen may have several,
    // or none.
    --constructing_;
    for (std::size_t i = firstNew; i < roots_.size(); ++i) constructed_.emplace_back(roots_[i].get());
    if (constructing_ == 0) {
        auto pending = std::move(constructed_);
        constructed_.clear();
        for (auto& ref : pending)
            if (auto* object = ref.get()) WakeTree(*object);
    }
    // Copied because a listener may add another, which could move the function that is running.
    const auto listeners = screenLoaded_;
    for (const auto& listener : listeners) listener(index);
}

// --- Application events

void Engine::SendPause(bool paused) {
    // Components woken by these hooks lie past the count and miss this event.
    const std::size_t count = everyone_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (!everyone_[i]->destroyed_) everyone_[i]->OnApplicationPause(paused);
}

void Engine::SendFocus(bool focused) {
    const std::size_t count = everyone_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (!everyone_[i]->destroyed_) everyone_[i]->OnApplicationFocus(focused);
}

void Engine::Quit() {
    if (quitting_) return;
    // Set first, so a hook that calls Quit again returns at once instead of repeating the round.
    quitting_ = true;
    const std::size_t count = everyone_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (!everyone_[i]->destroyed_) everyone_[i]->OnApplicationQuit();
    // Saved after the hooks, so preferences they change are included.
    preferences_->Save();
}

void Engine::RequestQuit() {
    if (quitting_) return;
    // With a listener nothing quits here; the app goes on until something calls Quit.
    if (quitRequested_) quitRequested_();
    else Quit();
}

void Engine::SetScreenSize(int width, int height) {
    // Changes the stored size without sending an event, so users of it must read it again.
    config_.screenWidth = width;
    config_.screenHeight = height;
}

}  // namespace engine
