// Tasks/BiggestNumberTask: the instruction, five balloons floating over the middle (each with
// its pop effect), the clock with the right-tap counter at the right, the success indicator,
// the wrong-choice marker.

#include "content/Registry.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "content/numbers/TaskObjectAtlas.h"
#include "content/numbers/tasks/NumberTaskWidgets.h"
#include "engine/ui/Button.h"
#include "numbers/tasks/BalloonExplosion.h"
#include "numbers/tasks/BalloonTapTask.h"
#include "numbers/tasks/WrongChoiceLight.h"

#include <array>
#include <fmt/format.h>

namespace {

// Equal to the natural size given for the balloon pictures below; change both together to keep the
// proportions.
constexpr engine::Vec2 kBalloon{180, 230};
// Spread over the middle, each at its own height, clear of the train and the clock.
constexpr std::array<engine::Vec2, 5> kPlaces{{{-480, 40}, {-220, -60}, {40, 70}, {300, -40}, {560, 50}}};

// The name list comes from a lambda called on the spot during static initialisation. The caption
// drops the ten letters of "bubblepink", so "bubblepink7" reads "7".
const content::TaskObjectSprites balloonPictures(
    [] {
        std::vector<std::string> names;
        for (int n = 1; n <= 9; ++n) names.push_back(fmt::format("bubblepink{}", n));
        return names;
    }(),
    {180, 230}, [](const std::string& name) { return name.substr(10); });

// Builds the object tree and connects its parts to the task. The task component is added first
// because the balloons' effects and the marker take its address.
engine::GameObject& BuildBalloonTapTask(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = content::tasks::TaskRoot(engine, parent, "BiggestNumberTask");
    auto& task = root.AddComponent<numbers::BalloonTapTask>();
    task.taskDescriptor = &content::tasks::DescriptionLabel(engine, root);
    // Reads back the reference set on the line above, so the order matters; both fields then lead
    // to the same label.
    task.taskDescription = task.taskDescriptor.get();

    auto& balloons = content::tasks::Object(engine, root, "Balloons", {0, 0}, {1920, 1080});
    task.balloons = &balloons;
    // The number of balloons follows from kPlaces, so a further place there gives a further
    // balloon.
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        auto& object = content::tasks::Object(engine, balloons, fmt::format("Balloon{}", i), kPlaces[i], kBalloon);
        // The effect is made for 230 * 1.2 = 276, somewhat more than the balloon's height. The
        // next line uses its BalloonExplosion without a null check, so PopEffect must keep putting
        // that component on the object it returns.
        auto& pop = content::numbertasks::PopEffect(engine, object, kBalloon.y * 1.2f);
        pop.GetComponent<numbers::BalloonExplosion>()->task = &task;
        object.AddComponent<engine::Image>().preserveAspect = true;
        object.AddComponent<engine::Button>();
        object.AddComponent<numbers::NumberBalloon>();
    }
    // The hand and the two counter digits belong to the clock's own tree; the task only receives
    // references to them.
    const auto clock = content::numbertasks::ClockWithCounter(engine, root, {780, 200});
    task.pointer = clock.hand;
    task.tens = clock.tens;
    task.ones = clock.ones;
    task.successIndicator = &content::numbertasks::SuccessIndicator(engine, root, {780, -150});

    // Marker and task are linked in both directions. The marker has a separate field for each kind
    // of task, and this layout fills balloonTap.
    auto& marker = content::numbertasks::WrongChoiceMarker(engine, root);
    marker.balloonTap = &task;
    task.wrongChoiceLight = &marker;
    content::tasks::TouchBlocker(engine, root);
    return root;
}

const content::TemplateRegistration registration("Tasks/BiggestNumberTask", BuildBalloonTapTask);

}  // namespace
