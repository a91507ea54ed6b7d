/*
 * Gives story tests a panel fixture that builds stories from short lines and records what would be
 * heard. SetUp puts recorders into StorySound's hooks, MakeStory turns lines into table rows and a
 * started story, and the tests then compare the recorded lists.
 */
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "src/lobby/story/StoryBo.h"
#include "src/lobby/story/StorySound.h"
#include "tests/lobby/PanelFixture.h"

namespace StoryTest {

// One dialog row of a fixture story.
struct Line {
    std::string roleId;
    std::string bg;
    std::string content;
    std::string music = "";
    std::string position = "left";
};

// Panel tests over fixture stories, with the story players' music and sounds recorded.
class Fixture : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        StorySound::Play = [this](const std::string& path) {
            sounds.push_back(path);
            return Engine::AudioSource{};
        };
        StorySound::PlayMusic = [this](const std::string& path) { music.push_back(path); };
        // Stops go into the same list as the tracks, so a test can check their order.
        StorySound::StopMusic = [this] { music.push_back("stop"); };
        StorySound::Stop = [](const Engine::AudioSource&) {};
    }
    void TearDown() override {
        // The hooks capture this fixture, so they must be gone before it is destroyed.
        StorySound::Reset();
        PanelFixture::TearDown();
    }

    std::shared_ptr<StoryBo> MakeStory(const std::vector<Line>& lines) {
        auto story = std::make_shared<StoryBo>("task1");
        for (const Line& l : lines) {
            Framework::Tables::TableDialog& row = rows.emplace_back();
            // The row is already in the deque, so ids start at "d1". They run on over later
            // stories of the same test.
            row.Id = "d" + std::to_string(rows.size());
            row.Group = "task1";
            row.RoleId = l.roleId;
            row.Bg = l.bg;
            row.BgMusic = l.music;
            row.Position = l.position;
            row.Content = l.content;
            story->AddDialog(DialogBo(&row));
        }
        story->Start();
        return story;
    }

    int CountSounds(const std::string& path) const {
        int n = 0;
        for (const std::string& s : sounds)
            n += s == path;
        return n;
    }

    // A deque, because its elements stay where they are as it grows at the end. A vector could
    // move rows whose addresses DialogBo was given.
    std::deque<Framework::Tables::TableDialog> rows;
    std::vector<std::string> sounds;
    std::vector<std::string> music;
};

} // namespace StoryTest
