// The app tiles of the launcher screen: one per app of the catalogue ("launcherApps"), side by
// side across the middle of the screen, inside the width every screen shape shows. Each tile has
// its picture ("Launcher/<id>"), its name, and a play and an install button of which it shows
// one; both go through the screen's launchGame.

#include "content/Controls.h"
#include "content/Layout.h"
#include "content/launcher/LauncherSections.h"
#include "content/launcher/LauncherWidgets.h"
#include "engine/io/Resources.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "parents/launcher/ButtonVisibilityVersionFallback.h"
#include "parents/launcher/LauncherCatalogue.h"
#include "parents/launcher/launchGame.h"

#include <algorithm>

namespace content::launcher {
namespace {

constexpr float kRowWidth = 1360;  // a 4:3 screen shows 1440 of the 1920 reference pixels
constexpr float kGap = 60;
constexpr float kLargestTile = 600;
constexpr float kTileHeight = 600;
constexpr float kRowY = 0;  // between the grown-ups' row above and the train and lock below
constexpr float kLargestScale = 1.25f;

void BuildTile(engine::Engine& engine, engine::GameObject& row, parents::launchGame& launcher,
               const parents::CatalogueApp& app, float x, float width) {
    auto& tile = Place(engine, row, "Tile_" + app.gameId, {x, kRowY}, {width, kTileHeight});
    AddControlImage(engine, tile, ControlShape::Panel, kPanelColour);
    const float side = std::min(width - 80, 360.0f);
    auto& picture = Place(engine, tile, "Picture", {0, 10}, {side, side}).AddComponent<engine::Image>();
    picture.sprite = engine.resources().LoadSprite("Launcher/" + app.gameId);
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    auto& label = Label(engine, tile, "GameLabel", {0, kTileHeight / 2 - 60}, {width - 40, 80}, 54);
    label.bold = true;

    const std::string ids = app.fallbackId.empty() ? app.gameId : app.gameId + "," + app.fallbackId;
    auto start = [l = engine::Ref(&launcher), ids, fallback = !app.fallbackId.empty()] {
        if (!l) return;
        if (fallback)
            l->StartGameWithFallback(ids);
        else
            l->startGame(ids);
    };
    const engine::Vec2 buttonAt{0, -kTileHeight / 2 + 75}, buttonSize{width - 100, 110};
    auto play = MakeButton(engine, tile, "Play", buttonAt, buttonSize, kActionColour, 52, start);
    play.caption.text = engine.localization().Get("PLAY");
    play.caption.bold = true;
    auto install = MakeButton(engine, tile, "Install", buttonAt, buttonSize, kLinkColour, 44, start);
    install.caption.text = engine.localization().Get("INSTALL");

    parents::buttonVisibility* visibility = nullptr;
    if (app.fallbackId.empty()) {
        visibility = &tile.AddComponent<parents::buttonVisibility>();
    } else {
        auto& fallback = tile.AddComponent<parents::ButtonVisibilityVersionFallback>();
        fallback.fallbackID = app.fallbackId;
        visibility = &fallback;
    }
    visibility->Play = &play.button;
    visibility->Install = &install.button;
    visibility->gameLabel = &label;
    visibility->gameId = app.gameId;
}

}  // namespace

void BuildTiles(engine::Engine& engine, engine::GameObject& canvas) {
    auto& row = Place(engine, canvas, "Tiles", {0, 0}, {kRowWidth, kTileHeight});
    // A taller screen (4:3) has room between the grown-ups' row and the train: the tiles grow into it.
    const float scale = std::clamp(ScreenSize(engine).y / kPlayArea.y, 1.0f, kLargestScale);
    row.transform().localScale = {scale, scale};
    auto& launcher = row.AddComponent<parents::launchGame>();
    const auto apps = parents::Catalogue(engine.settings());
    if (apps.empty()) return;
    const float count = float(apps.size());
    const float width = std::min(kLargestTile, (kRowWidth - kGap * (count - 1)) / count);
    const float left = -(width * count + kGap * (count - 1)) / 2 + width / 2;
    for (std::size_t i = 0; i < apps.size(); ++i) BuildTile(engine, row, launcher, apps[i], left + float(i) * (width + kGap), width);
}

}  // namespace content::launcher
