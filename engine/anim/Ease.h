#pragma once
#include <string_view>

namespace Engine {

// Easing selectors of the tweening layer. `Unset` means "the default ease" (see Tween::DefaultEase).
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Evaluates the easing functions on normalised time: 0 maps to 0 and 1 to 1; back and elastic
// eases leave [0, 1] in between.
class EaseFunctions {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;

    // `overshoot` is the back eases' overshoot and the elastic eases' amplitude; `period` is the
    // elastic period (0 picks 0.3).
    static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

    // "OutBack", "outBack", "out_back" and the like, for eases named in data; Unset when unknown.
    static Ease FromName(std::string_view name);
    static const char* Name(Ease ease);
};

} // namespace Engine
