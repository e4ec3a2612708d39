/*
 * Finds each label of a parents' screen by object name, keeps its text component and writes the
 * localized string into it. The game set on the buttons component chooses the text section and
 * whether the phonic labels are looked up. A label that is not found is logged and skipped, and
 * the others are still filled.
 */
#include "parents/ParentsLocalization.h"

#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "parents/ParentsButtons.h"

#include <string>

namespace parents {

void ParentsLocalization::Localize() {
    if (!_buttonsScript) _buttonsScript = GetComponent<ParentsButtons>();
    // Without a ParentsButtons component the texts come from the numbers game's section.
    const auto game = _buttonsScript ? _buttonsScript->game : ParentsButtons::gameEnum::Numberloop;
    const auto section = ParentsButtons::SectionOf(game);
    auto& localization = engine().localization();
    auto localize = [&](engine::Ref<engine::Text>& label, const char* objectName, const char* key) {
        auto* object = engine().Find(objectName);
        label = object ? object->GetComponent<engine::Text>() : nullptr;
        if (!label) {
            engine::LogError("ParentsLocalization: no text object named {}", objectName);
            return;
        }
        label->text = localization.Get(key, section);
    };
    localize(aboutGame, "AboutGameText", "PARENTS_THEGAME_BTN");
    localize(aboutUs, "QuarnText", "PARENTS_ABOUTUS_BTN");
    localize(likeTheApp, "LikeTheAppText", "PARENTS_LIKETHEAPP_BTN");
    localize(agContent, "About", "PARENTS_THEGAME_CONTENT");
    localize(auContent, "Quarn", "PARENTS_ABOUTUS_CONTENT");
    if (game == ParentsButtons::gameEnum::Letterloop) {
        localize(phonicON, "PhonicTextON", "PARENTS_PHONICON_LABEL");
        localize(phonicOFF, "PhonicTextOFF", "PARENTS_PHONICOFF_LABEL");
    }
    // Hiding comes last because the lookup covers active objects: hidden earlier, "Quarn" would
    // not be found for auContent.
    if (auto* quarn = engine().Find("Quarn")) quarn->SetActive(false);
}

}  // namespace parents
