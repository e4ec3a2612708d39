// Pictures with words swapped for the current language when their object is created, by the
// sprite the language's table names for a key; keys without a picture keep the layout's.

#include "engine/io/Resources.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localisation/LocalizedAsset.h"
#include "localisation/QuarnLocalizeAssetWithName.h"
#include "localisation/QuarnLocalizedAsset.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestWorld;

// A content folder whose Finnish table has a picture for "Title" and "Banner"; English has one
// for "Banner" only.
class Localised : public testing::Test {
protected:
    // The tables must be on disk before the world is made with this folder, which is why the world
    // is held by pointer and created here. "Title" has a picture in Finnish only, and "Banner" has
    // one in both languages.
    Localised() {
        std::filesystem::create_directories(content / "loc");
        Write("FI", {{"Title", "Signs/Title_FI"}, {"Banner", "Signs/Banner_FI"}});
        Write("EN", {{"Banner", "Signs/Banner_EN"}});
        engine::EngineConfig config;
        config.contentRoot = content.path();
        config.language = "FI";
        world = std::make_unique<TestWorld>(config);
        (*world)->resources().RegisterAtlas("Signs", {"Title", "Title_FI", "Banner", "Banner_EN", "Banner_FI"}, {400, 100});
    }

    // Writes one language table with the given pictures between two decoys. The file closes when
    // the function returns, so it is complete for whoever reads it next.
    void Write(const std::string& language, std::vector<std::pair<std::string, std::string>> sprites) {
        std::ofstream file(content / "loc" / (language + ".po"));
        file << "msgctxt \"Sprites\"\nmsgid \"Unrelated\"\nmsgstr \"Signs/Banner\"\n\n";
        for (const auto& [key, path] : sprites) file << "msgctxt \"Sprites\"\nmsgid \"" << key << "\"\nmsgstr \"" << path << "\"\n\n";
        // This "Title" has no "Sprites" context. A lookup that ignored the context would find this
        // text in English, where the key has no picture.
        file << "msgid \"Title\"\nmsgstr \"A text, not a picture\"\n";
    }
    // The tests compare sprites by address, so they rely on the same name giving the same pointer
    // on every call.
    const engine::Sprite* Sprite(std::string_view name) { return (*world)->resources().LoadSprite(std::string("Signs/") + std::string(name)); }

    // An object showing the sprite, with the component made by setup, built as a layout is.
    template <typename Setup>
    engine::GameObject& Build(std::string_view shown, Setup setup) {
        // The setup runs inside the build, so the fields it sets, such as _graphicName, are in
        // place before the component localises the object. Setting them after Build would be too
        // late.
        return (*world)->Build([&](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
            auto& object = e.CreateObject("Sign", parent);
            // An empty name stands for an image without a sprite.
            object.AddComponent<engine::Image>().sprite = shown.empty() ? nullptr : Sprite(shown);
            setup(object);
            return object;
        });
    }
    const engine::Sprite* Shown(const engine::GameObject& object) { return object.GetComponent<engine::Image>()->sprite; }

    TempDir content;
    std::unique_ptr<TestWorld> world;
};

// Shows where the key comes from. The first two components take it from the sprite in the layout,
// so "Title" leads to "Title_FI". The named one uses _graphicName or, when that is left empty,
// _graphicNameIfNull; in both cases "Banner" wins over the "Title" that the image shows.
TEST_F(Localised, EachComponentShowsTheCurrentLanguagesPictureOfItsKey) {
    auto& own = Build("Title", [](engine::GameObject& o) { o.AddComponent<localisation::LocalizedAsset>(); });
    EXPECT_EQ(Shown(own), Sprite("Title_FI"));
    auto& quarn = Build("Title", [](engine::GameObject& o) {
        o.AddComponent<localisation::QuarnLocalizedAsset>().localizeTarget = &o;
    });
    EXPECT_EQ(Shown(quarn), Sprite("Title_FI"));
    auto& named = Build("Title", [](engine::GameObject& o) {
        auto& c = o.AddComponent<localisation::QuarnLocalizeAssetWithName>();
        c.localizeTarget = &o;
        c._graphicName = "Banner";
    });
    EXPECT_EQ(Shown(named), Sprite("Banner_FI"));
    auto& fallback = Build("Title", [](engine::GameObject& o) {
        auto& c = o.AddComponent<localisation::QuarnLocalizeAssetWithName>();
        c.localizeTarget = &o;
        c._graphicNameIfNull = "Banner";
    });
    EXPECT_EQ(Shown(fallback), Sprite("Banner_FI"));
}

TEST_F(Localised, TheOtherLanguageShowsItsOwnPicturesAndKeepsTheLayoutsWhereItHasNone) {
    (*world)->localization().SetLanguage("EN");
    auto& title = Build("Title", [](engine::GameObject& o) { o.AddComponent<localisation::LocalizedAsset>(); });
    EXPECT_EQ(Shown(title), Sprite("Title"));  // English has no picture for it; the text of that key is no picture
    auto& banner = Build("Banner", [](engine::GameObject& o) { o.AddComponent<localisation::LocalizedAsset>(); });
    EXPECT_EQ(Shown(banner), Sprite("Banner_EN"));
}

// Localisation happens once, when the object is created. The switch to English therefore leaves
// the Finnish banner as it is even after two more frames, and only the object built afterwards
// gets the English one.
TEST_F(Localised, ALaterLanguageSwitchLeavesPicturesShownAndReachesObjectsCreatedAfterIt) {
    auto& before = Build("Banner", [](engine::GameObject& o) { o.AddComponent<localisation::LocalizedAsset>(); });
    (*world)->localization().SetLanguage("EN");
    world->Frames(2);
    EXPECT_EQ(Shown(before), Sprite("Banner_FI"));
    auto& after = Build("Banner", [](engine::GameObject& o) { o.AddComponent<localisation::LocalizedAsset>(); });
    EXPECT_EQ(Shown(after), Sprite("Banner_EN"));
}

TEST_F(Localised, AMissingKeyEmptyKeysAndAnImageWithoutSpriteKeepWhatTheLayoutShows) {
    LogCapture log;
    auto& missing = Build("Banner", [](engine::GameObject& o) {
        auto& c = o.AddComponent<localisation::QuarnLocalizeAssetWithName>();
        c.localizeTarget = &o;
        // The image shows "Banner", which has a Finnish picture, but an unknown key doesn't fall
        // back to the name of the sprite.
        c._graphicName = "NoSuchKey";
    });
    EXPECT_EQ(Shown(missing), Sprite("Banner"));
    // With both names empty this component leaves "Banner" alone, whereas LocalizedAsset would
    // take the key from the sprite and show "Banner_FI".
    auto& empty = Build("Banner", [](engine::GameObject& o) {
        o.AddComponent<localisation::QuarnLocalizeAssetWithName>().localizeTarget = &o;
    });
    EXPECT_EQ(Shown(empty), Sprite("Banner"));
    auto& blank = Build("", [](engine::GameObject& o) { o.AddComponent<localisation::LocalizedAsset>(); });
    EXPECT_EQ(Shown(blank), nullptr);
    // All three cases are normal for a layout, so none of them may write to the log.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// ChangeLocalizationTargetName only stores the new key. The picture changes when LocalizeAsset is
// called with it, and since the key is passed in, it doesn't matter that the image shows
// "Title_FI" by then.
TEST_F(Localised, ANewKeyShowsOnlyAtTheNextLocalisation) {
    auto& sign = Build("Title", [](engine::GameObject& o) {
        auto& c = o.AddComponent<localisation::QuarnLocalizeAssetWithName>();
        c.localizeTarget = &o;
        c._graphicName = "Title";
    });
    auto& component = *sign.GetComponent<localisation::QuarnLocalizeAssetWithName>();
    component.ChangeLocalizationTargetName("Banner");
    world->Frames(2);
    EXPECT_EQ(Shown(sign), Sprite("Title_FI"));
    localisation::QuarnLocalizeAssetWithName::LocalizeAsset(&sign, component._graphicName);
    EXPECT_EQ(Shown(sign), Sprite("Banner_FI"));
}

// The three components log the same line for a null target. The first is written at once and two
// are held back, so the count is 1 until a different line releases "repeated 2 times".
TEST_F(Localised, AMissingTargetAndATargetThatIsNoImageAreLoggedAndChangeNothing) {
    LogCapture log;
    localisation::QuarnLocalizedAsset::LocalizeAsset(nullptr);
    localisation::QuarnLocalizeAssetWithName::LocalizeAsset(nullptr, "Title");
    localisation::LocalizedAsset::LocalizeAsset(nullptr);
    // The log folds the two repeats of the line into one, written when the next line comes.
    EXPECT_EQ(log.Count("LocalizedAsset target is null"), 1u);
    auto& label = Build("", [](engine::GameObject& o) {
        auto& text = o.AddComponent<engine::Text>();
        text.text = "Title";
        // The target is the text itself. The object also has an image, but the explicit target
        // decides, so the type is reported and the text stays "Title" although the table has an
        // entry for it.
        o.AddComponent<localisation::LocalizedAsset>().localizeTarget = &text;
    });
    EXPECT_TRUE(log.Contains("... repeated 2 times"));
    EXPECT_TRUE(log.Contains("Could not localize this object type: engine::Text"));
    EXPECT_EQ(label.GetComponent<engine::Text>()->text, "Title");
}

}  // namespace
