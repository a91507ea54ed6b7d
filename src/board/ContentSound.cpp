/*
 * Plays a board sound by number through two table lookups, from the effect row to its sound row; a
 * gap at either step is logged and nothing plays. The authored names are collected on Awake but do
 * not lead to playback.
 */
#include "src/board/ContentSound.h"

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/tables/Table.h"
#include "src/ui/SoundPlay.h"

namespace Match3 {

void ContentSound::Awake() {
    m_clips.clear();
    // With duplicate names the first entry stays, since emplace does not overwrite.
    for (const Sound& s : clips) m_clips.emplace(s.name, s.clip);
}

void ContentSound::Play(const std::string& /*name*/) {}

void ContentSound::Play(int id) {
    const auto* effect = Table::EffectAndSound.Get(id);
    if (!effect) {
        Engine::Log::Error("ContentSound: no effect-and-sound row " + std::to_string(id));
        return;
    }
    const auto* sound = Table::Sounds.Get(effect->Sound_ID);
    // The resource is optional, so it is tested here before being dereferenced below.
    if (!sound || !sound->Sound_Res) {
        Engine::Log::Error("ContentSound: no sound row " + std::to_string(effect->Sound_ID) + " for effect " +
                           std::to_string(id));
        return;
    }
    SoundPlay::PlaySFX(*sound->Sound_Res, false, 0);
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::ContentSound)
