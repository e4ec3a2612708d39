/*
 * Gives a tile its number and holds its ghost over a slot after a wrong drop. WrongAnswer sets
 * waitingEffects, which keeps Update from moving the ghost until WaitOver clears it.
 */
#include "numbers/tasks/VariableDrag.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "numbers/tasks/Calculation.h"
#include "numbers/tasks/NumberWords.h"
#include "numbers/tasks/TaskAssets.h"

#include <fmt/format.h>

namespace numbers {

void VariableDrag::SetValue(int number) {
    value = number;
    // Looked up once and then kept, so a reference set in the layout wins.
    if (!image) image = GetComponent<engine::Image>();
    if (image) image->sprite = assets::TaskSprite(fmt::format("numberpink{}", number));
    audio = assets::Voice(NumberName(number));
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) audioSource->SetClip(audio);
    Initialize();
    AlignGhost();
}

void VariableDrag::WrongAnswer(engine::Vec2 wrongLocation) {
    waitingEffects = true;
    waitLocation = wrongLocation;
    if (auto* ghost = Ghost()) {
        // Only x and y move to the slot; the ghost keeps its own depth.
        const auto z = ghost->transform().position().z;
        ghost->transform().SetPosition({wrongLocation.x, wrongLocation.y, z});
    }
    if (task) task->OnWrongChoice(wrongLocation);
    if (audioSource) audioSource->PlayOneShot(assets::Sfx("wrong"));
}

void VariableDrag::WaitOver() {
    if (!waitingEffects) return;
    waitingEffects = false;
    // The glide home starts now, from the slot, rather than at the drop.
    if (gliding()) StartLerp();
}

void VariableDrag::Update() {
    if (!waitingEffects) GlideStep();
}

}  // namespace numbers
