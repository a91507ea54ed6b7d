// Template fields of the animator and the animation component, and how their assets are read.
#include "engine/anim/AnimationFields.h"

#include <fstream>
#include <sstream>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/TemplateContext.h"

namespace Engine {
namespace {

// Clip and controller files are data: a file beyond this is refused rather than parsed.
constexpr std::streamoff kMaxAnimationFileBytes = 8 * 1024 * 1024;

// Reads and parses a whole file. Gives nullopt when it cannot be opened, is too large or is not
// JSON; the first of these is silent, the others are logged.
std::optional<Engine::Json> ReadJsonFile(const std::string& file) {
    // Opened at the end so that tellg gives the size before any content is read. The seekg below
    // must then rewind, or the copy would start at the end and find nothing.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    // A file of exactly 8388608 bytes still passes, one byte more does not. A tellg that fails
    // gives -1 and is refused as well.
    if (size < 0 || size > kMaxAnimationFileBytes) {
        Log::Error("Animation file '" + file + "' is larger than " + std::to_string(kMaxAnimationFileBytes) +
                   " bytes; refused");
        return std::nullopt;
    }
    in.seekg(0);
    std::ostringstream ss;
    ss << in.rdbuf();
    JsonParseResult parsed = ParseJson(ss.str());
    if (!parsed) {
        Log::Error("Animation file '" + file + "' is not JSON: " + parsed.Error);
        return std::nullopt;
    }
    return std::move(parsed.Value);
}

} // namespace

// Adds a loader only for a type that has none, so a loader registered earlier under the same type
// stays in use. Load and Validate call this themselves before they resolve a path, so they need no
// set-up call.
void RegisterAnimationAssetLoaders() {
    if (!AssetLoaders::Find(typeid(AnimatorController)))
        AssetLoaders::Register<AnimatorController>(
            {".controller.json"}, [](const std::string& file) -> std::shared_ptr<AnimatorController> {
                auto j = ReadJsonFile(file);
                return j ? AnimatorController::FromJson(*j) : nullptr;
            });
    if (!AssetLoaders::Find(typeid(AnimationClip)))
        AssetLoaders::Register<AnimationClip>(
            {".anim.json"}, [](const std::string& file) -> std::shared_ptr<AnimationClip> {
                auto j = ReadJsonFile(file);
                // The clip's FromJson returns a value and so has no null to signal failure; a root
                // that is not an object is turned away here instead.
                if (!j || !j->is_object()) return nullptr;
                return std::make_shared<AnimationClip>(AnimationClip::FromJson(*j));
            });
}

// Null or an empty string clears the field, an object is parsed in place and other text is a
// resource path. A value of the wrong type leaves v as it was, while a path that fails to load
// leaves it null.
void FieldTraits<std::shared_ptr<const AnimatorController>>::Load(
    const TemplateJson& j, std::shared_ptr<const AnimatorController>& v, TemplateLoadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
        v.reset();
        return;
    }
    if (j.is_object()) {
        std::vector<std::string> problems;
        v = AnimatorController::FromJson(j, &problems);
        // Problems do not undo the assignment: v keeps whatever FromJson returned, and each
        // problem is passed on as an error of its own.
        for (const auto& p : problems)
            ctx.Error(p);
        return;
    }
    if (!j.is_string()) {
        detail::TypeError(ctx, "a controller object or a resource path", j);
        return;
    }
    RegisterAnimationAssetLoaders();
    const std::string& path = j.get_ref<const std::string&>();
    v = ctx.Assets().Load<AnimatorController>(path);
    if (!v) ctx.Error("AnimatorController '" + path + "' not found");
}

// Accepts the same forms as Load, so the two must change together. A controller written in place
// is really parsed, then thrown away; only its problems are kept.
void FieldTraits<std::shared_ptr<const AnimatorController>>::Validate(const TemplateJson& j,
                                                                      TemplateValidationContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) return;
    if (j.is_object()) {
        std::vector<std::string> problems;
        // Declared before the parse so that it is in scope while FromJson runs; the problems are
        // passed on through Issue.
        LogCapture quiet;
        AnimatorController::FromJson(j, &problems);
        for (const auto& p : problems)
            ctx.Issue(p);
        return;
    }
    if (!j.is_string()) {
        detail::TypeIssue(ctx, "a controller object or a resource path", j);
        return;
    }
    RegisterAnimationAssetLoaders();
    ctx.CheckAsset(typeid(AnimatorController), j.get_ref<const std::string&>(), nullptr);
}

// Takes the same forms as the controller's Load, but a clip written in place is never null
// afterwards, even when problems were found.
void FieldTraits<std::shared_ptr<const AnimationClip>>::Load(const TemplateJson& j,
                                                             std::shared_ptr<const AnimationClip>& v,
                                                             TemplateLoadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
        v.reset();
        return;
    }
    if (j.is_object()) {
        std::vector<std::string> problems;
        v = std::make_shared<AnimationClip>(AnimationClip::FromJson(j, &problems));
        for (const auto& p : problems)
            ctx.Error(p);
        return;
    }
    if (!j.is_string()) {
        detail::TypeError(ctx, "a clip object or a resource path", j);
        return;
    }
    RegisterAnimationAssetLoaders();
    const std::string& path = j.get_ref<const std::string&>();
    v = ctx.Assets().Load<AnimationClip>(path);
    if (!v) ctx.Error("AnimationClip '" + path + "' not found");
}

// Parses a clip in place just to collect its problems; a path is only handed to CheckAsset, with
// the loaders registered first.
void FieldTraits<std::shared_ptr<const AnimationClip>>::Validate(const TemplateJson& j,
                                                                 TemplateValidationContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) return;
    if (j.is_object()) {
        std::vector<std::string> problems;
        LogCapture quiet;
        AnimationClip::FromJson(j, &problems);
        for (const auto& p : problems)
            ctx.Issue(p);
        return;
    }
    if (!j.is_string()) {
        detail::TypeIssue(ctx, "a clip object or a resource path", j);
        return;
    }
    RegisterAnimationAssetLoaders();
    ctx.CheckAsset(typeid(AnimationClip), j.get_ref<const std::string&>(), nullptr);
}

// speed is bound straight to its member. The controller goes through SetController, so loading it
// also resets the parameters and enters the default state.
void Animator::DescribeFields(FieldSet<Animator>& f) {
    f.Field("speed", &Animator::speed);
    f.Property("controller", &Animator::ControllerAsset, &Animator::SetController);
}

void Animation::DescribeFields(FieldSet<Animation>& f) {
    f.Field("playAutomatically", &Animation::playAutomatically);
    f.Field("ignoreTimeScale", &Animation::ignoreTimeScale);
    // Read and written through the accessors, unlike the two plain members above.
    f.Property("clips", &Animation::Clips, &Animation::SetClips);
}

} // namespace Engine
