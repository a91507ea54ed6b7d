#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldSet.h"

namespace Match3 {

// Answers the sound requests of one board object. Named requests ("Awake", "Press", ...) play
// nothing in this game; a numbered request plays the sound of that effect-and-sound row.
class ContentSound : public Engine::Component {
public:
    struct Sound {
        std::string name;
        std::string clip;
        LV_FIELDS(Sound, name, clip)
    };
    std::vector<Sound> clips;
    LV_FIELDS(ContentSound, clips)

    void Awake() override;
    void Play(const std::string& name);
    void Play(int id);

    const std::map<std::string, std::string>& registered() const { return m_clips; }

private:
    std::map<std::string, std::string> m_clips;
};

} // namespace Match3
