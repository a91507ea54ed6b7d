/*
 * A component for lifecycle tests that turns each hook call into a line of text in a journal owned
 * by the test. Several recorders can share one journal, which then shows the order of calls across
 * objects.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

// Writes every hook it receives into a shared journal, tagged with its own label.
class RecorderComponent : public Engine::Component {
public:
    // The journal is borrowed and must outlive the component, as OnDestroy still writes to it.
    RecorderComponent(std::vector<std::string>* journal, std::string label = "")
        : m_journal(journal), m_label(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override {
        // Counted even when recordFixed keeps the call out of the journal.
        ++fixedUpdates;
        if (recordFixed) Note("FixedUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

    int fixedUpdates = 0;
    bool recordFixed = true;

private:
    // With the label "a" an entry reads "a:Update", without one just "Update".
    void Note(const char* hook) { m_journal->push_back(m_label.empty() ? hook : m_label + ":" + hook); }
    std::vector<std::string>* m_journal;
    std::string m_label;
};
