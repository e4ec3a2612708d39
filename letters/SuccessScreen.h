#pragma once
// The end-of-game screen of the letters game, shown by GameManager 0.75 s after the sixth gift.
//
//   ChangeActiveState(true)  end music "tobbu-pic-end"; the money and the time played on this
//                            game screen ("12:5", no leading zeros); the trophy with its praise
//                            (text SUCCESS_PRAISE, voice "SuccessPraise"); each gift picture
//                            takes the sprite of the gift on its seat (hidden)
//   gift-giving routine      7.5 s trophy view, then the scene of the character and the giraffe
//                            with its praise (SUCCESS_GIFTS, "SuccessGifts"): per gift
//                            fireworks, "GivePresentTrigger", wait one "PresentAnimation", show
//                            the gift's picture
//   replay button            ReplayButtonBehavior -> GameManager::RestartGame (screen 0)
//
// The component sits on an object that stays active (its routine runs while the content shows);
// the content, the trophy view and the gift-giving scene start hidden.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace letters {

class SuccessScreen : public engine::Component {
public:
    // --- Layout configuration
    engine::Ref<engine::Text> moneyLabel;
    engine::Ref<engine::Text> timeLabel;
    engine::Ref<engine::GameObject> objects;    // else the first child
    engine::Ref<engine::GameObject> trophy;     // else child 0 of objects
    engine::Ref<engine::GameObject> winScreen;  // else child 1 of objects
    std::vector<engine::Ref<engine::Image>> gifts;  // one per gift seat, in seat order
    engine::Ref<engine::Animator> tobbuGiraffeAnimator;
    engine::Ref<engine::Text> praiseLabel;       // on the trophy view
    engine::Ref<engine::Text> giftsPraiseLabel;  // on the gift-giving scene
    engine::Ref<engine::AudioSource> voice;      // speaks the praise

    float tobbuGiraffeAnimationLength() const { return tobbuGiraffeAnimationLength_; }
    // Whole minutes and seconds, without leading zeros: 725.9 s -> "12:5".
    static std::string FormatPlayTime(double seconds);

    void ChangeActiveState(bool activate);
    void ReplayButtonBehavior();

    void Awake() override;
    void Start() override;

private:
    engine::Routine GiveGifts();
    // The praise of the key on the label, spoken by the voice clip of the same meaning.
    void Praise(engine::Text* label, std::string_view textKey, std::string_view clipName);

    float tobbuGiraffeAnimationLength_ = 0;
    double openedAt_ = 0;  // engine time at which the game screen was built
};

}  // namespace letters
