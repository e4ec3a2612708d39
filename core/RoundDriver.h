#pragma once
// The train round that both games play, and the round driver of the game being played as the
// shared scene components see it (the train holder, the scenery mover and the tasks' bases reach
// it through Current() without knowing which game runs).
//
// A driver (letters::GameManager, numbers::NumberloopGameManager) derives from RoundDriver, is
// a singleton through DriverSingleton, and gives only what its game does differently: its round
// tables (AppendRoundTasks), how the difficulty follows the wrong answers (PrepareNextRound), its
// music and screens (RoundGame, StartGame), and the end of a round (its own EndRound routine,
// which ends in ShowScoreScreen or in its success scene). The round itself runs here:
//
//   Awake                 ClaimInstance (another driver alive: this object goes), kept across
//                         screen loads, current; Initialize once: TaskDistance, AudioManager
//                         (RoundGame::audioFolder), then InitializeGame
//   game screen           the driver takes the screen's objects (TakeGameScreen and its own),
//                         then StartFirstRound:
//                         BuildTaskList(true), task 0 activated and started where it stands
//   BuildTaskList         the last task of the old round (the shop, the station) kept as element
//                         0, the others destroyed; AppendRoundTasks (each task through
//                         AppendTask); every element laid out TaskDistance apart
//   a solved task         its game base -> StartMinigameMove: repeat button off, OnTrainLeaves,
//                         next task activated, BackgroundMover::StartMove -> StartNextMinigame:
//                         the task left behind deactivated, repeat button on, next task started
//   score screen          continue -> StartNextRound: PrepareNextRound, the kept element becomes
//                         the task the train leaves, score screen hidden, cheer, the move
//   home / replay         RestartGame: ForgetGameScreen, the shared references and counters
//                         dropped, "bgmusic" loaded silent, RoundGame::menuScreen opens
//
// Tasks are held as core::BaseTask; a driver appends only tasks of its game's base, so its typed
// accessors (TasksAs, CurrentTaskAs) cast down safely.

#include "core/Enums.h"
#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Templates.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace core {

class AudioManager;
class BackgroundMover;
class BaseTask;
class GameScreenReferences;
class ParticleEffectActivator;
class RepeatButtonBehavior;
class RoundScoreScreen;
class StatisticsOutbox;
class TobbuTrainHolder;

// What tells one game's round from the other's, besides the driver's overrides.
struct RoundGame {
    std::string_view driverName;      // log lines, and the template path Instance() builds from
    std::string_view audioFolder;     // AudioManager::Initialize: "Letterloop", "Numberloop"
    std::string_view statisticsGame;  // the game id of the statistics events
    int gameScreen = 0;               // opened by StartGame
    int menuScreen = 0;               // opened by RestartGame
};

class RoundDriver : public engine::Component {
public:
    using GameDifficulty = quarn::enums::GameDifficulty;

    explicit RoundDriver(const RoundGame& game) : game_(game) {}

    // The driver that became current last and is still alive; null when there is none.
    static RoundDriver* Current() { return current_.get(); }

    // --- Configuration of the driver's template
    engine::TemplateBuilder fireworksTemplate;  // the fireworks effect, made on first use
    // Builds and starts a first round as soon as the driver starts, without a game screen.
    bool testRun = false;

    // --- Read-write properties
    int RoundScore = 0;
    int MistakeCount = 0;   // counted mistakes (4 per task at most)
    float TimeAtStart = 0;  // engine seconds; when it is taken is the game's choice
    int TaskDistance = 1920;

    // The distance between tasks on that screen: its width in pixels, never below 1920.
    static int TaskDistanceOn(const engine::Engine& engine);

    // --- What the scene components need (virtual, so the scene's tests drive it without a round)
    virtual AudioManager* audioManager();
    virtual TobbuTrainHolder* trainHolder();
    // Distance in canvas pixels between two tasks along the track.
    virtual float taskDistance() const { return static_cast<float>(TaskDistance); }
    void SetTobbuTrainHolder(TobbuTrainHolder* holder);

    // --- Read-only state of the round
    GameDifficulty gameDifficulty() const { return gameDifficulty_; }
    int currentTaskIndex() const { return currentTaskIndex_; }
    int mistakesForDifficultyChange() const { return mistakesForDifficultyChange_; }
    engine::GameObject* taskHolder() const { return taskHolder_.get(); }
    RepeatButtonBehavior* repeatButton() const { return repeatButton_.get(); }
    engine::GameObject* fireworks() const { return fireworks_.get(); }
    const std::string& deviceUniqueID() const { return deviceUniqueID_; }

    // --- Operations both games have
    // Sets the difficulty and opens RoundGame::gameScreen.
    void StartGame(GameDifficulty difficulty);
    // Carries the train to the next task; the scenery moves eight task distances on the way to
    // the success station.
    void StartMinigameMove(bool movingToSuccessScreen);
    void RepeatCurrentTaskDescriptionAudio();
    void AddMistakeToDifficultyCounter();
    // RoundScore and MistakeCount back to 0.
    void ResetRoundScore();
    void IgniteFireworks();
    void StartNextRound();
    void RestartGame();

    // --- Statistics (through the outbox to the setting "statisticsUrl" under
    // RoundGame::statisticsGame; nothing is sent while the setting is empty)
    void PostData(std::string category, std::string label, std::string eventName, int measure, int level);
    // The play time: engine seconds since TimeAtStart.
    void TrackTime();
    std::string GetProgressTrackerLink() const;

    void Awake() override;
    void Start() override;

protected:
    // --- What each game gives
    // Stores the driver as the game's singleton; false when another one is alive.
    virtual bool ClaimInstance() = 0;
    // After the shared initialization: the game's own counters, clips, statistics.
    virtual void InitializeGame() {}
    // The round's tasks from the game's tables, then its shop or station, each through AppendTask.
    virtual void AppendRoundTasks() = 0;
    // Before the next round is built: the difficulty from mistakesForDifficultyChange() and what
    // else the game clears between rounds.
    virtual void PrepareNextRound() = 0;
    // Every departure of the train, after the repeat button went off.
    virtual void OnTrainLeaves() {}
    // The game's own references to the game screen and game counters, at RestartGame.
    virtual void ForgetGameScreen() {}

    // --- Pieces of the round for the drivers
    void MakeCurrent() { current_ = this; }
    // The game screen's objects that the shared round works with (the driver becomes current).
    void TakeGameScreen(const GameScreenReferences& references, RoundScoreScreen* scoreScreen);
    // Builds the first round on the game screen and starts its task 0 without a move.
    void StartFirstRound();
    void BuildTaskList(bool isFirstRound);
    // A task the game made under the task holder joins the round; its instruction stays hidden
    // until the train stands at it.
    void AppendTask(BaseTask& task);
    // The end of a round that did not end the game: the score screen over the scenery, which
    // goes back to its start (and on to the next background when asked) with the kept element.
    void ShowScoreScreen(bool cycleBackgrounds);
    // Announces the launch once the driver is initialized.
    void StartStatistics();
    static GameDifficulty Harder(GameDifficulty difficulty);
    static GameDifficulty Easier(GameDifficulty difficulty);

    template <class Task>
    std::vector<Task*> TasksAs() const {
        std::vector<Task*> tasks;
        tasks.reserve(taskListInUse_.size());
        for (const auto& task : taskListInUse_) tasks.push_back(static_cast<Task*>(task.get()));
        return tasks;
    }
    template <class Task>
    Task* CurrentTaskAs() const {
        return static_cast<Task*>(currentTask_.get());
    }

    const RoundGame game_;
    GameDifficulty gameDifficulty_ = GameDifficulty::Easy;
    std::vector<engine::Ref<BaseTask>> taskListInUse_;
    engine::Ref<BaseTask> currentTask_;
    int currentTaskIndex_ = -1;
    engine::Ref<BaseTask> previousTask_;
    engine::Ref<engine::GameObject> taskHolder_;
    engine::Ref<AudioManager> audioManager_;  // on the driver's own object
    engine::Ref<BackgroundMover> backgroundMover_;
    engine::Ref<TobbuTrainHolder> tobbuTrainHolder_;
    engine::Ref<RoundScoreScreen> scoreScreen_;
    engine::Ref<RepeatButtonBehavior> repeatButton_;  // off for every move
    int mistakesForDifficultyChange_ = 0;

private:
    void Initialize();
    void MoveToNextMinigame();
    void StartNextMinigame();

    static inline engine::Ref<RoundDriver> current_;

    engine::Ref<engine::GameObject> fireworks_;
    engine::Ref<ParticleEffectActivator> fireworksScript_;
    engine::Ref<StatisticsOutbox> statisticsOutbox_;  // none while "statisticsUrl" is empty
    std::string deviceUniqueID_;
    bool firstTask_ = false;
    bool initialized_ = false;
};

// The template's object, kept across screen loads; null without an engine or template.
engine::GameObject* BuildDriverObject(std::string_view templatePath);

// The singleton of one driver class: Instance() builds the driver from its template when none is
// alive, the driver's ClaimInstance() calls Claim from Awake.
//
//   class GameManager : public core::RoundDriver {
//       using Singleton = core::DriverSingleton<GameManager>;
//       static GameManager* Instance() { return Singleton::Instance("GameManager"); }
//       bool ClaimInstance() override { return Singleton::Claim(*this); }
//   };
template <class Driver>
class DriverSingleton {
public:
    static Driver* Existing() { return instance_.get(); }
    // Null only when there is no engine or no such template (logged).
    static Driver* Instance(std::string_view templatePath) {
        if (instance_) return instance_.get();
        auto* object = BuildDriverObject(templatePath);
        if (!object) return nullptr;
        if (!instance_) instance_ = object->GetComponent<Driver>();  // its Awake claims it first
        if (!instance_) engine::LogError("{0}: the template \"{0}\" has no driver component", templatePath);
        return instance_.get();
    }
    static bool Claim(Driver& driver) {
        if (instance_ && instance_.get() != &driver) return false;
        instance_ = &driver;
        return true;
    }

private:
    static inline engine::Ref<Driver> instance_;
};

}  // namespace core
