#pragma once
// The station, last task of every numbers round; after the sixth animal a success station. The
// round driver calls it like any task:
//   Initialize("InitializeStationTask")  platform look FriendsOnTrain mod 3, voice "reward<n+1>",
//                                        four different animals none of which is on the train
//   Initialize("InitializeSuccessTask")  the success look, voice "reward7", no animals
//   StartTask      the play-time statistics event, the train may take one animal, the voice,
//                  repeat button off; success station: the replay button
//   Update         a waiting animal emotes emoteTimeMax s after arrival, then every max + 1 s
//   OnCorrectAnswer (from EndRound)  closed: blocker shown, voice stopped, animals frozen
// The station scores no points and counts no mistakes. Two stations stand side by side (the kept
// one and the new one), so each animal's ghost is taken from the station's own ghost layer,
// which the station lifts over the train when it opens (a dragged animal stays in sight).

#include "core/Enums.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "numbers/NumberloopBaseTask.h"

#include <vector>

namespace numbers {

class StationAnimal;

class Station : public NumberloopBaseTask {
public:
    // --- Layout configuration
    std::vector<engine::Vec3> animalPositions;                // local positions of the four animals
    engine::Ref<engine::GameObject> animalHolder;             // parent of the waiting animals
    engine::Ref<engine::GameObject> replayButton;             // shown at the success station
    std::vector<engine::TemplateBuilder> stationAnimals;      // one per AnimalType value 0-9
    std::vector<engine::Ref<engine::Image>> stationThemeImages;  // looks 0-2, success look 3
    engine::Ref<engine::GameObject> ghostLayer;               // holds "Animal1Ghost".."Animal4Ghost"
    float emoteTimeMax = 1.5f;

    void InitializeStationTask();
    void InitializeSuccessTask();
    // `mode` above 2 gives the success station, any other value a normal one.
    void InitializeTask(int mode) override;
    bool Initialize(std::string_view initializer, const TaskArguments& arguments) override;
    void StartTask() override;
    NumberloopTaskType GetTaskType() const override { return NumberloopTaskType::Station; }
    void ReplayButtonBehavior();
    void ShopEnd();

    // --- State, for the screens, the autoplayer and tests
    const std::vector<engine::Ref<StationAnimal>>& currentAnimals() const { return currentAnimals_; }
    const engine::AudioClip* stationDescriptionAudio() const { return stationDescriptionAudio_; }
    bool isSuccessScreen() const { return isSuccessScreen_; }
    bool taskActive() const { return taskActive_; }
    // The look shown: 0-2, 3 for the success station, -1 for none.
    int shownTheme() const;

    void Update() override;
    void OnDestroy() override;

protected:
    void ReactToCorrectAnswer() override;

private:
    void ShowTheme(int look);
    void StockAnimals();
    void LiftGhostsOverTrain();

    std::vector<engine::Ref<StationAnimal>> currentAnimals_;
    const engine::AudioClip* stationDescriptionAudio_ = nullptr;
    int animalTypeCount_ = 0;
    int mode_ = -1;
    bool isSuccessScreen_ = false;
    float emoteTime_ = 0;
    bool taskActive_ = false;
};

}  // namespace numbers
