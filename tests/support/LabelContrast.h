#pragma once
// How well each shown label reads: the contrast ratio of WCAG 2 between the label's colour and
// what is drawn behind it, (L1 + 0.05) / (L2 + 0.05) of the two relative luminances. The
// background is composed from every image drawn before the label (in drawing order: root
// canvases by sorting order, then each tree parent first) that covers the point, each as its
// colour times its picture's pixel there (a picture without a file counts as white), blended by
// alpha. Each label is looked at in a grid of points across its middle; its worst point counts.
// A label under a plain opaque picture drawn after it (a page over a menu) is not seen and not
// measured.
//
//   testing_support::ExpectLabelsReadable(engine, "main screen");   // each label at least 4.5:1

#include "engine/io/PictureDecoder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct LabelContrast {
    std::string path;
    std::string text;
    double ratio = 0;
};

inline double RelativeLuminance(engine::Color c) {
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

inline double ContrastRatio(engine::Color a, engine::Color b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace contrast_detail {

// The alpha the object is drawn with (its groups'), 0 when it is not drawn at all.
inline float DrawnAlpha(const engine::GameObject& object) {
    if (!object.activeInHierarchy() || object.destroyed()) return 0;
    float alpha = 1;
    for (const auto* at = &object; at; at = at->parent())
        if (auto* group = at->GetComponent<engine::CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
    return alpha;
}

inline void Collect(engine::GameObject& object, std::vector<engine::GameObject*>& order) {
    if (!object.activeInHierarchy() || object.destroyed()) return;
    order.push_back(&object);
    for (std::size_t i = 0; auto* child = object.child(i); ++i) Collect(*child, order);
}

inline std::vector<engine::GameObject*> DrawOrder(const engine::Engine& engine) {
    std::vector<engine::GameObject*> roots;
    for (const auto& root : engine.roots())
        if (auto* canvas = root->GetComponent<engine::Canvas>(); canvas && canvas->enabled()) roots.push_back(root.get());
    std::stable_sort(roots.begin(), roots.end(), [](auto* a, auto* b) {
        return a->template GetComponent<engine::Canvas>()->sortingOrder < b->template GetComponent<engine::Canvas>()->sortingOrder;
    });
    std::vector<engine::GameObject*> order;
    for (auto* root : roots) Collect(*root, order);
    return order;
}

class Pictures {
public:
    // The picture's colour at (u, v) of its rectangle (v up), white for a sprite without a file.
    engine::Color At(const engine::Sprite& sprite, float u, float v) {
        const engine::Pixels* pixels = sprite.pixels.get();
        if (!pixels && !sprite.picture.empty()) pixels = Load(sprite.picture);
        if (!pixels || pixels->width <= 0 || pixels->height <= 0) return {1, 1, 1, 1};
        const int x = std::clamp(int(u * float(pixels->width)), 0, pixels->width - 1);
        const int y = std::clamp(int((1 - v) * float(pixels->height)), 0, pixels->height - 1);
        const auto* p = &pixels->rgba[(std::size_t(y) * std::size_t(pixels->width) + std::size_t(x)) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }

private:
    const engine::Pixels* Load(const std::filesystem::path& file) {
        auto& slot = cache_[file.string()];
        if (!slot) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            std::string error;
            slot = engine::DecodePicture(bytes.str(), error);
            if (!slot) slot = std::make_shared<engine::Pixels>();
        }
        return slot.get();
    }
    std::map<std::string, std::shared_ptr<const engine::Pixels>> cache_;
};

inline engine::Color Blend(engine::Color over, float alpha, engine::Color under) {
    return {over.r * alpha + under.r * (1 - alpha), over.g * alpha + under.g * (1 - alpha), over.b * alpha + under.b * (1 - alpha), 1};
}

// What the images drawn before `until` show at the world point.
inline engine::Color BackgroundAt(const std::vector<engine::GameObject*>& order, std::size_t until, engine::Vec2 world,
                                  Pictures& pictures) {
    engine::Color colour{0, 0, 0, 1};  // the window behind everything
    for (std::size_t i = 0; i < until; ++i) {
        auto* image = order[i]->GetComponent<engine::Image>();
        if (!image || !image->enabled() || !order[i]->transform().Contains(world)) continue;
        const auto& box = order[i]->transform();
        const engine::Vec2 local = box.WorldToLocal(world);
        engine::Color tint = image->color;
        float alpha = image->color.a * DrawnAlpha(*order[i]);
        if (image->sprite) {
            // A sliced control is its picture's middle stretched: sample that.
            const bool sliced = image->type == engine::ImageType::Sliced;
            const float u = sliced ? 0.5f : local.x / box.size.x + 0.5f, v = sliced ? 0.5f : local.y / box.size.y + 0.5f;
            const auto pixel = pictures.At(*image->sprite, u, v);
            tint = {tint.r * pixel.r, tint.g * pixel.g, tint.b * pixel.b, 1};
            alpha *= pixel.a;
        }
        if (alpha > 0) colour = Blend(tint, std::min(alpha, 1.0f), colour);
    }
    return colour;
}

// Whether an image drawn after `from` covers the point all but opaquely (a page over a menu).
inline bool CoveredAt(const std::vector<engine::GameObject*>& order, std::size_t from, engine::Vec2 world) {
    for (std::size_t i = from + 1; i < order.size(); ++i) {
        auto* image = order[i]->GetComponent<engine::Image>();
        if (image && image->enabled() && image->color.a * DrawnAlpha(*order[i]) >= 0.95f && !image->sprite &&
            order[i]->transform().Contains(world))
            return true;
    }
    return false;
}

}  // namespace contrast_detail

// Every shown label with a text, with its worst contrast.
inline std::vector<LabelContrast> LabelContrasts(const engine::Engine& engine) {
    using namespace contrast_detail;
    Pictures pictures;
    const auto order = DrawOrder(engine);
    std::vector<LabelContrast> labels;
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto* text = order[i]->GetComponent<engine::Text>();
        if (!text || !text->enabled() || text->text.empty()) continue;
        const float alpha = text->color.a * DrawnAlpha(*order[i]);
        if (alpha <= 0) continue;
        const auto& box = order[i]->transform();
        const engine::Vec2 centre = box.position().xy();
        if (CoveredAt(order, i, centre)) continue;  // not seen
        const engine::Vec2 scale = box.lossyScale();
        LabelContrast label{order[i]->Path(), text->text, 1e9};
        for (const float fx : {-0.3f, -0.15f, 0.0f, 0.15f, 0.3f})
            for (const float fy : {-0.2f, 0.0f, 0.2f}) {
                const engine::Vec2 at{centre.x + fx * box.size.x * scale.x, centre.y + fy * box.size.y * scale.y};
                const auto background = BackgroundAt(order, i, at, pictures);
                const auto ink = Blend(text->color, std::min(alpha, 1.0f), background);
                label.ratio = std::min(label.ratio, ContrastRatio(ink, background));
            }
        labels.push_back(std::move(label));
    }
    return labels;
}

// WCAG AA for normal text.
inline constexpr double kLeastContrast = 4.5;

// Fails the test for each shown label below the least contrast, naming the screen's state.
inline void ExpectLabelsReadable(const engine::Engine& engine, const std::string& state) {
    const auto labels = LabelContrasts(engine);
    EXPECT_FALSE(labels.empty()) << state << ": no label shown";
    for (const auto& label : labels)
        EXPECT_GE(label.ratio, kLeastContrast) << state << ": " << label.path << " \"" << label.text << "\"";
}

}  // namespace testing_support
