/*
 * Answers which platform kind applies: a set override wins, any Apple build counts as IPhone, and
 * elsewhere a runtime check decides.
 */
#include "src/lobby/PanelPlatform.h"

#include "src/net/RuntimePlatform.h"

namespace {
std::optional<PanelPlatform::Kind> g_override;
}

PanelPlatform::Kind PanelPlatform::Current() {
    if (g_override) return *g_override;
#if defined(__APPLE__)
    return Kind::IPhone;
#else
    return Net::RuntimePlatform::IsAndroid() ? Kind::Android : Kind::Other;
#endif
}

void PanelPlatform::Override(std::optional<Kind> kind) {
    g_override = kind;
}
