#pragma once
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Image.h"
#include "src/tables/DialogTables.h"

// The speaker's figure in the story players: a role's picture for an expression, standing left,
// right or between, fading in when it changes.
class FigureElement : public Engine::Component {
public:
    static constexpr const char* RoleFolder = "Texture/Role/";
    static constexpr float FadeTime = 0.2f;

    Engine::Handle<Engine::UI::Image> _image;

    // Shows the role's expression at a position; the same role and expression only shows the figure.
    void ShowFeature(const std::string& roleId, const std::string& emoji, const std::string& position);
    // Forgets role and expression and hides the figure.
    void Reset();
    void SetActive(bool active);
    bool IsActive() const;
    // The role row of the figure's role; none when no role is set or the row is missing.
    const Framework::Tables::TableRole* Role() const;
    const std::string& RoleId() const { return _roleId; }
    const std::string& Emoji() const { return _emoji; }

    // Sets the expression's picture and position; false when there is no picture for it.
    bool SetEmoji(const std::string& roleId, const std::string& emoji, const std::string& position);
    // The per-character player's change: fade out (when shown), set the expression (an empty cell hides
    // the figure), fade in.
    Engine::Routine AnimChangeEmoji(std::string roleId, std::string emoji, std::string position);
    void UpdateFigure(const std::string& position);
    void Show(float seconds);
    void Hide(float seconds);

    LV_FIELDS(FigureElement, _image)

private:
    std::string _curImage;
    std::string _roleId;
    std::string _emoji;
    Engine::Tween _fade;
};
