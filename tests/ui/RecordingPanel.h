/*
 * Provides a test panel whose hooks append to a journal shared by all instances, so the order of
 * calls across panels can be checked.
 */
#pragma once
#include <any>
#include <string>
#include <vector>

#include "src/ui/BaseUI.h"

// A panel that writes every hook it receives, with its own name, to one journal.
class RecordingPanel : public BaseUI {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    // "Prefab/Test/PanelA" gives "PanelA"; without a slash, rfind's npos + 1 wraps to 0 and the
    // whole name is kept.
    std::string Tag() const { return m_PrefabName.substr(m_PrefabName.rfind('/') + 1); }
    void Note(const std::string& what) { Journal().push_back(Tag() + ":" + what); }

    UIArgs lastArgs;
    void SetData(const UIArgs& args) override {
        lastArgs = args;
        Note("SetData");
    }
    // Written without a panel name, unlike the other hooks.
    void OnAwake() override { Journal().push_back("Awake"); }
    void OnStart() override { Note("Start"); }
    void OnResume() override { Note("Resume"); }
    void OnPause() override { Note("Pause"); }
    void OnClose() override { Note("Close"); }
};
