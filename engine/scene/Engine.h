#pragma once
// The engine: owns the screen's objects, runs the frame, keeps time and hands out the shared
// services. One engine exists at a time; Engine::Current() names it for the singletons that the
// games reach without an object at hand.
//
// Frame order (Step):
//   the deliverers: web and network results, then those the owners above added (callbacks;
//   the routines that wait for them resume in the routine pass) ->
//   input events (the event system) -> Start of components not yet started -> Update ->
//   routines waiting for the next frame, for seconds or for a condition -> LateUpdate ->
//   drawing -> routines waiting for the end of the frame -> a back key press that nothing
//   used ends the app (EventSystem::backKeyLeavesApp) -> deferred destruction ->
//   deferred screen load

#include "engine/io/Settings.h"
#include "engine/platform/DeviceUtilities.h"
#include "engine/scene/FrameDeliverer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Templates.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AppBridge;
class EventSystem;
class Resources;
class Preferences;
class DataFolderLock;
class Localization;
class Links;
class Network;
class Web;

struct EngineConfig {
    std::filesystem::path contentRoot;  // the built content folder (clips, pictures, tables)
    std::filesystem::path dataDir;      // the app's persistent data folder
    std::uint64_t seed = 1;
    int screenWidth = 1920;
    int screenHeight = 1080;
    std::string language = "EN";
    std::string deviceId = "desktop";  // empty: the id kept in the data folder (DeviceId.h)
    int targetFrameRate = 60;
    Settings settings{};  // --settings: the outside addresses and the like; empty when unset
};

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    const EngineConfig& config() const { return config_; }

    // --- Time
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    // Runs one frame. Called from inside a frame (a hook, a routine) it logs and does nothing.
    void Step(double deltaTime);
    // Steps fixed frames until the given seconds of engine time have passed (not inside a frame).
    void Advance(double seconds, double frameTime = 1.0 / 60.0);

    // --- Objects
    // A new active root object (or child of parent). Its components wake as they are added.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Builds a registered template under the parent; its components wake after the whole
    // layout exists. Logs and returns null when no template has that path.
    GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    // Builds with an arbitrary builder, waking the components once the layout is complete.
    GameObject& Build(const TemplateBuilder& builder, GameObject* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // The first active object of that name, at any depth.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // The same into a list the caller keeps (cleared first): a search every frame allocates
    // nothing once the list has grown.
    template <typename T>
    void FindObjectsOfType(std::vector<T*>& found, bool includeInactive = false) const;

    // --- Screens
    void SetBuild(engine::Build build);
    const engine::Build& build() const { return build_; }
    // Deferred: the screen changes at the end of the current frame.
    void LoadScreen(int index);
    int currentScreen() const { return currentScreen_; }
    // Runs after each screen load, once its objects exist.
    void OnScreenLoaded(std::function<void(int)> listener) { screenLoaded_.push_back(std::move(listener)); }
    Templates& templates() { return templates_; }

    // --- Application events
    void SendPause(bool paused);
    void SendFocus(bool focused);
    // Delivers OnApplicationQuit and marks the app as quitting; front ends stop after the frame.
    void Quit();
    bool quitting() const { return quitting_; }
    // A grown-up's quit key (the window's Ctrl+Q): the app's listener decides what it opens
    // first (a gate); with no listener the app quits.
    void OnQuitRequested(std::function<void()> listener) { quitRequested_ = std::move(listener); }
    void RequestQuit();

    // --- Services
    Random& random() { return random_; }
    EventSystem& events() { return *events_; }
    Resources& resources() { return *resources_; }
    Preferences& preferences() { return *preferences_; }
    // This run holds the data folder: its stores may write there (see DataFolder.h).
    bool storesWritable() const;
    Localization& localization() { return *localization_; }
    // The app's settings: settings().Get("analyticsUrl") is empty unless the settings file
    // names it.
    const Settings& settings() const { return config_.settings; }
    Settings& settings() { return config_.settings; }
    Web& web() { return *web_; }
    Network& network() { return *network_; }
    Links& links() { return *links_; }
    // The apps of this device (see AppBridge.h); the front end or a test may put another in.
    AppBridge& appBridge() { return *appBridge_; }
    void SetAppBridge(std::unique_ptr<AppBridge> bridge);
    // The device's utility classes by name (see DeviceUtilities.h), and the activity the app
    // runs in: its data folder, and the package the front end names.
    UtilityClasses& utilityClasses() { return utilityClasses_; }
    const ActivityContext& currentActivity() const { return currentActivity_; }
    void SetCurrentActivity(ActivityContext activity) { currentActivity_ = std::move(activity); }
    int screenWidth() const { return config_.screenWidth; }
    int screenHeight() const { return config_.screenHeight; }
    void SetScreenSize(int width, int height);
    const std::string& deviceId() const { return config_.deviceId; }
    int targetFrameRate = 60;
    int sleepTimeout = 0;

    // What each frame delivers first, after the engine's own web and network: a client above
    // the engine is added by its owner and removed before it goes (also from inside a
    // delivery), at the latest before the engine ends. FindDeliverer gives the first of that
    // type, or null.
    void AddDeliverer(FrameDeliverer& deliverer);
    void RemoveDeliverer(FrameDeliverer& deliverer);
    template <typename T>
    T* FindDeliverer() const;

    // The front end's drawing, called at its place in the frame.
    void SetDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }

    // --- Routines (used by Component)
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component& owner);
    bool IsRunning(RoutineId id) const;
    std::size_t routineCount() const;

private:
    friend class GameObject;
    friend class Component;
    friend struct Routine::Awaiter;
    friend Engine& detail::EngineOf(Routine::Handle);
    friend void detail::BeginWait(Routine::Handle, WaitKind);

    // Time is summed frame by frame; a wait that ends exactly on a frame must not slip a frame
    // because of rounding.
    static constexpr double kTimeEpsilon = 1e-9;

    void Register(Component& component);
    void BeginConstruction() { ++constructing_; }
    void EndConstruction(GameObject& root);
    void WakeTree(GameObject& object);
    bool constructing() const { return constructing_ > 0; }
    void Adopt(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> Release(GameObject& root);
    void RunStarts();
    void RunUpdates(bool late);
    void ResumeRoutines(bool endOfFrame);
    void Resume(Routine::Handle handle);
    void SweepRoutines();
    void FlushDestroyed();
    void TearDown(GameObject& object);
    void TearDown(Component& component);
    void CompactComponents();
    void PerformScreenLoad();
    void RunDeliverers();
    template <typename T, typename Visit>
    void VisitAll(bool includeInactive, Visit& visit) const;

    EngineConfig config_;
    bool stepping_ = false;  // inside Step: a nested Step or Advance is refused
    double time_ = 0;
    float deltaTime_ = 0;
    std::uint64_t frameCount_ = 0;
    Random random_;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> everyone_;  // every awoken component, for the application events
    bool componentsRemoved_ = false;
    std::vector<Ref<Object>> destroyQueue_;
    int constructing_ = 0;
    std::vector<Ref<GameObject>> constructed_;  // layouts built, waiting to wake

    std::vector<Routine::Handle> routines_;
    std::uint64_t nextRoutineId_ = 1;
    Routine::Handle running_;

    engine::Build build_;
    Templates templates_;
    std::optional<int> pendingScreen_;
    int currentScreen_ = -1;
    std::vector<std::function<void(int)>> screenLoaded_;
    std::function<void()> quitRequested_;
    bool quitting_ = false;
    std::function<void()> draw_;

    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<DataFolderLock> dataFolderLock_;  // none without a data folder
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<Localization> localization_;
    std::unique_ptr<Web> web_;
    std::unique_ptr<Network> network_;
    std::unique_ptr<Links> links_;
    std::vector<FrameDeliverer*> deliverers_;  // a removed one is null until the delivery ends
    bool delivering_ = false;
    std::unique_ptr<AppBridge> appBridge_;
    UtilityClasses utilityClasses_;
    ActivityContext currentActivity_;
};

template <typename T, typename Visit>
void Engine::VisitAll(bool includeInactive, Visit& visit) const {
    for (const auto& root : roots_)
        if (!root->VisitComponents<T>(includeInactive, visit)) return;
}

template <typename T>
T* Engine::FindDeliverer() const {
    for (auto* deliverer : deliverers_)
        if (auto* found = dynamic_cast<T*>(deliverer)) return found;
    return nullptr;
}

template <typename T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    auto first = [&](T* c) {
        found = c;
        return false;
    };
    VisitAll<T>(includeInactive, first);
    return found;
}

template <typename T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    FindObjectsOfType(found, includeInactive);
    return found;
}

template <typename T>
void Engine::FindObjectsOfType(std::vector<T*>& found, bool includeInactive) const {
    found.clear();
    auto all = [&](T* c) {
        found.push_back(c);
        return true;
    };
    VisitAll<T>(includeInactive, all);
}

}  // namespace engine
