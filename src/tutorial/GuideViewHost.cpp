/*
 * Builds a guide view from its template and hangs it under the right container, and works out how
 * far the world container must be inset to match the field.
 */
#include "src/tutorial/GuideViewHost.h"

#include "engine/core/Log.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "src/tutorial/GuideView.h"

namespace GuideViewHost {

std::string TemplatePath(GuideType type, int guideId, int step, const std::string& prefix) {
    return std::string(Folder) + prefix + GuideTypeName(type) + std::to_string(guideId) + "_" + std::to_string(step);
}

GuideView* Create(GuideType type, int guideId, int step, Engine::GameObject* elementContainer,
                  Engine::GameObject* uiContainer, const std::string& prefix) {
    const std::string path = TemplatePath(type, guideId, step, prefix);
    // Checked first so that a missing template ends here, before anything is instantiated.
    if (!Engine::Assets::Load<Engine::Template>(path)) return nullptr;
    Engine::GameObject* copy = Engine::InstantiateTemplate(path);
    if (!copy) return nullptr;
    auto* view = copy->GetComponent<GuideView>();
    if (!view) {
        Engine::Log::Warning("Guide view template " + path + " carries no guide view");
        // The copy already exists at this point, so it must be destroyed or it would stay behind
        // without an owner.
        Engine::Object::Destroy(copy);
        return nullptr;
    }
    Engine::GameObject* parent = dynamic_cast<GuideUIView*>(view) ? uiContainer : elementContainer;
    if (parent) copy->SetParent(parent, false);
    return view;
}

Offsets AdjustContainer(float s, float w, float h, int fw, int fh, float d) {
    // With s = 5, w = 750, h = 1000, d = 0.75 and 9 x 9 cells, the field is 675 units each way, so
    // the insets are 37.5 and 162.5. Both y offsets then drop by 15, to 147.5 and -177.5, which
    // moves the area without resizing it. Neither s nor h may be zero.
    const float insetX = (w - w * d * static_cast<float>(fw) / (2 * s * w / h)) / 2;
    const float insetY = (h - h * d * static_cast<float>(fh) / (2 * s)) / 2;
    return {{insetX, insetY - 15}, {-insetX, -(insetY + 15)}};
}

} // namespace GuideViewHost
