#pragma once
// An animation clip as data: a length, a loop flag, property tracks and named events.
// A track holds keyframes (time, value) interpolated linearly and held flat before the first
// and after the last. Values are relative to the object's rest values, taken when the state
// playing the clip begins:
//   Scale, ScaleX, ScaleY  multiply the rest scale (1 = unchanged)
//   Alpha                  multiplies the rest alpha of the object's canvas group, or else of
//                          its graphic's colour
//   OffsetX, OffsetY       are added to the rest local position, in canvas pixels
//   Rotation               is added to the rest rotation, in degrees counter-clockwise
// An event calls the handler of that name (Component::ClipEvents, through Invoke) on the
// components of the clip's object when the playing time passes its time.

#include <string>
#include <vector>

namespace engine {

enum class AnimatedProperty { Scale, ScaleX, ScaleY, Alpha, OffsetX, OffsetY, Rotation };

struct Keyframe {
    float time = 0;
    float value = 0;
};

struct PropertyTrack {
    AnimatedProperty property = AnimatedProperty::Scale;
    std::vector<Keyframe> keys;  // in time order

    float Evaluate(float time) const;
};

struct ClipEvent {
    float time = 0;
    std::string operation;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<PropertyTrack> tracks;
    std::vector<ClipEvent> events;  // in time order
};

}  // namespace engine
