#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "src/app/ActionPayloadVo.h"

// The start scene's controller: readies the sign-in services and walks the player through the user
// agreement, the pre-story or the login panel to registration, login and the start-up reply, then
// switches to the home scene. Every entry into the start scene (also a retry after an error) runs
// the whole routine again.
class StartScene : public Engine::Component {
public:
    static constexpr const char* UserRegisterAction = "UserRegister";

    Engine::Routine InitData();
    void EnterLogin();
    void ProcessAction(const ActionPayloadVo& action);
    void GameInit();
    void EnterHomeScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnAppInfo();
    static void Stamp(const std::string& label);
    bool m_bound = false;
};
