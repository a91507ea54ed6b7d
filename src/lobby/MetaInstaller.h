#pragma once

// Connects the meta game to the layers below it that cannot name it: the start-up reply's lobby
// steps (chapters, grand task, stories) and the grand task the server hands out later. Called once
// by start-up, before the first start-up reply can arrive; calling it again changes nothing.
class MetaInstaller {
public:
    static void Install();
};
