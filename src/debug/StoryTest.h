#pragma once

// Starts the first story through the story mediator, for trying the story panel. A story already
// playing is left alone (starting another would drop its end, so its task or tutorial step would
// never complete).
class StoryTest {
public:
    static constexpr const char* StoryId = "task1";
    static constexpr int MaxCount = 36;
    inline static int taskNum = 1;

    static bool StartStory();
};
