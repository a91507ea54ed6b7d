/*
 * Checks rich-text parsing, the glyphs of the default font and the layout of text: wrapping,
 * overflow, spacing, alignment, best fit and reuse between frames. Box makes the settings, Lines
 * turns a layout into the text of its lines, and InkStarts reads the drawn texture to find where
 * characters begin. The wrapping test measures text first and derives its box widths from that, so
 * it does not depend on exact font metrics. The last test runs a whole canvas through the frame
 * loop and watches the shared layout counter.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "RenderTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/render/Font.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RichText.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

TEST(RichText, ColourTagsSplitRunsAndAnythingElseStaysLiteral) {
    const Color red = Color::FromBytes(255, 0, 0), gold = *Color::FromHex("#ffd27a");
    struct Case {
        // Each expected run pairs its text with its colour; nullopt marks a run outside any colour
        // tag.
        const char* text;
        std::vector<std::pair<std::string, std::optional<Color>>> runs;
    } cases[] = {
        {"plain", {{"plain", std::nullopt}}},
        {"a<color=#ffd27a>b</color>c", {{"a", std::nullopt}, {"b", gold}, {"c", std::nullopt}}},
        {"<color=red>x<color=#ffd27a>y</color>z</color>", {{"x", red}, {"y", gold}, {"z", red}}},
        {"<color=#ff0000>open", {{"<color=#ff0000>open", std::nullopt}}},
        {"close</color>", {{"close</color>", std::nullopt}}},
        {"<color=#zzz>bad</color>", {{"<color=#zzz>bad</color>", std::nullopt}}},
        {"a < b <size=3>c</size>", {{"a < b <size=3>c</size>", std::nullopt}}},
    };
    // Nested tags return to the outer colour, so "z" is red again after the gold "y". A tag that
    // is unclosed, unopened or has a bad colour stays in the text as written.
    for (const auto& c : cases) {
        auto runs = ParseRichText(c.text);
        // The loop below indexes both lists by the same i, so unequal sizes must stop the test
        // first.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].first) << c.text;
            EXPECT_EQ(runs[i].color, c.runs[i].second) << c.text;
        }
    }
    // With false as second argument the tags are not parsed and stay in the text.
    EXPECT_EQ(ParseRichText("<color=red>x</color>", false).front().text, "<color=red>x</color>");
    // Style tags are removed from the text and start runs of their own, just as colour tags do.
    auto styled = ParseRichText("<b>bold</b><i>it</i>");
    ASSERT_EQ(styled.size(), 2u);
    EXPECT_TRUE(styled[0].bold);
    EXPECT_TRUE(styled[1].italic);
}

TEST(TextLayout, TheDefaultFontDrawsChineseAndLatinGlyphs) {
    TTF_Font* font = FontLibrary::Instance().Get("", 32);
    ASSERT_TRUE(font) << "WenQuanYi Micro Hei is needed (fonts-wqy-microhei)";
    for (uint32_t cp : {0x5173u, 0x5361u, 0x00B7u, static_cast<uint32_t>('L'), static_cast<uint32_t>('1')})
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << std::hex << cp;
    // A drawn CJK glyph is real ink, not the missing-glyph box the font draws for unknown characters.
    auto render = [font](const char* utf8) {
        SurfacePtr s(TTF_RenderUTF8_Blended(font, utf8, SDL_Color{255, 255, 255, 255}));
        // PixelAt reads four bytes per pixel in the order red, green, blue, alpha, so the surface
        // is converted to that format.
        return SurfacePtr(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0));
    };
    // Counts the solid pixels in each column. Two characters drawn as the same placeholder would
    // give equal lists.
    auto signature = [](SDL_Surface* s) {
        std::vector<int> columns(s->w, 0);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                columns[x] += PixelAt(s, x, y).A8() > 128;
        return columns;
    };
    auto missing = render("\xCD\xB8"); // U+0378, unassigned
    for (const char* glyph : {"关", "卡"}) {
        auto g = render(glyph);
        auto sig = signature(g.get());
        // More than ten inked columns rule out a blank glyph; differing from the unassigned
        // character rules out the placeholder.
        EXPECT_GT(std::count_if(sig.begin(), sig.end(), [](int n) { return n > 0; }), 10) << glyph;
        EXPECT_NE(sig, signature(missing.get())) << glyph;
    }
}

// The width and height are in pixels; wrapping, overflow and alignment keep their defaults until a
// test changes them.
TextSettings Box(std::string text, float w, float h, int size = 20) {
    TextSettings s;
    s.text = std::move(text);
    s.fontSize = size;
    s.extents = {w, h};
    return s;
}

// A line's begin and end are byte offsets into the text, so substr also works for multi-byte
// characters. Only the lines are read here, not the texture.
std::vector<std::string> Lines(const TextSettings& s) {
    auto block = TextLayout::Build(s, false);
    std::vector<std::string> out;
    for (const auto& l : block->lines)
        out.push_back(s.text.substr(l.begin, l.end - l.begin));
    return out;
}

TEST(TextLayout, WrapsBetweenCjkCharactersAtSpacesAndNeverBeforeClosingPunctuation) {
    // The width of one character, measured in a box wide enough not to wrap; the boxes below are
    // multiples of it, with a spare pixel where the characters must fit.
    const float cjk = TextLayout::PreferredSize(Box("关", 1000, 100)).x;
    ASSERT_GT(cjk, 10);
    EXPECT_EQ(Lines(Box("一二三四五六", cjk * 4 + 1, 500)), (std::vector<std::string>{"一二三四", "五六"}));
    // Three characters fit, so the plain break would put the comma at the start of the second
    // line. The character before it moves down as well, leaving two on the first line.
    EXPECT_EQ(Lines(Box("一二三，四", cjk * 3 + 1, 500)), (std::vector<std::string>{"一二", "三，四"}));
    // With one pixel to spare after "beta", "gamma" has to wrap, and the space at the break
    // belongs to neither line.
    const float words = TextLayout::PreferredSize(Box("alpha beta", 1000, 100)).x;
    EXPECT_EQ(Lines(Box("alpha beta gamma", words + 1, 500)),
              (std::vector<std::string>{"alpha beta", "gamma"}));
    EXPECT_EQ(Lines(Box("关卡 12 · Level 12", 10000, 500)), (std::vector<std::string>{"关卡 12 · Level 12"}));
    EXPECT_EQ(Lines(Box("one\ntwo", 10000, 500)), (std::vector<std::string>{"one", "two"}));
    // Overflow keeps long lines; truncation drops lines that do not fit.
    TextSettings over = Box("一二三四五六", cjk * 2, 500);
    over.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(Lines(over).size(), 1u);
    // Two characters per line need three lines, but a height of 40 holds only one at this font
    // size, so truncation drops the other two.
    TextSettings shortBox = Box("一二三四五六", cjk * 2 + 1, 40);
    EXPECT_EQ(Lines(shortBox).size(), 1u);
    shortBox.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(Lines(shortBox).size(), 3u);
}

// Left edges of the inked columns of each line, in pixels from the rectangle's left.
std::vector<std::vector<int>> InkStarts(const TextBlock& block) {
    std::vector<std::vector<int>> out;
    SDL_Surface* s = block.texture->Surface();
    for (const TextLine& line : block.lines) {
        // Line positions are relative to the box while the texture starts at the block's origin,
        // so the origin is subtracted to get texture rows, which are then kept inside the surface.
        const int y0 = std::max(0, static_cast<int>(std::lround(line.y - block.origin.y)));
        const int y1 = std::min(s->h, static_cast<int>(std::lround(line.y + line.height - block.origin.y)));
        std::vector<int> starts;
        bool inked = false;
        for (int x = 0; x < s->w; ++x) {
            bool any = false;
            for (int y = y0; y < y1 && !any; ++y)
                any = PixelAt(s, x, y).A8() > 128;
            // A start is an inked column after an empty one, so characters that touch would count
            // as one. Adding the origin turns the column back into box coordinates.
            if (any && !inked) starts.push_back(x + static_cast<int>(block.origin.x));
            inked = any;
        }
        out.push_back(starts);
    }
    return out;
}

TEST(TextLayout, CharacterSpacingMovesTheNthCharacterNTimesTheSpacing) {
    // The text uses "I" because one upright stroke gives exactly one ink start per character. In
    // the last case the line break is character 2, so the second line holds characters 3 and 4,
    // moved by 3 * 2 = 6 and 4 * 2 = 8.
    struct Case {
        const char* text;
        float spacing;
        std::vector<std::vector<int>> shifts; // per line, per character
    } cases[] = {
        {"IIII", 2, {{0, 2, 4, 6}}},
        {"IIII", -1, {{0, -1, -2, -3}}},
        {"II\nII", 2, {{0, 2}, {6, 8}}}, // counted across lines, the line break included
    };
    for (const Case& c : cases) {
        TextSettings plain = Box(c.text, 400, 200, 32);
        TextSettings spaced = plain;
        spaced.characterSpacing = c.spacing;
        // Both blocks are built with their textures, since InkStarts reads the drawn pixels.
        auto a = TextLayout::Build(plain), b = TextLayout::Build(spaced);
        ASSERT_TRUE(a->texture && b->texture) << c.text;
        auto before = InkStarts(*a), after = InkStarts(*b);
        ASSERT_EQ(before.size(), c.shifts.size()) << c.text;
        ASSERT_EQ(after.size(), c.shifts.size()) << c.text;
        for (size_t line = 0; line < c.shifts.size(); ++line) {
            ASSERT_EQ(before[line].size(), c.shifts[line].size()) << c.text << " line " << line;
            ASSERT_EQ(after[line].size(), c.shifts[line].size()) << c.text << " line " << line;
            // Compares shifts rather than positions, so the font's own advances cancel out; one
            // pixel is allowed because ink starts are whole columns.
            for (size_t k = 0; k < c.shifts[line].size(); ++k)
                EXPECT_NEAR(after[line][k] - before[line][k], c.shifts[line][k], 1)
                    << c.text << " spacing " << c.spacing << " line " << line << " character " << k;
        }
        EXPECT_EQ(b->preferredWidth, a->preferredWidth) << "the spacing is applied after layout";
    }
}

TEST(TextLayout, AlignmentPlacesLinesAndBestFitPicksTheLargestSizeThatFits) {
    TextSettings s = Box("Level", 300, 100, 20);
    s.alignment = TextAnchor::MiddleCenter;
    auto block = TextLayout::Build(s, false);
    ASSERT_EQ(block->lines.size(), 1u);
    EXPECT_NEAR(block->lines[0].x, (300 - block->lines[0].width) / 2, 0.5f);
    EXPECT_NEAR(block->lines[0].y, (100 - block->lines[0].height) / 2, 0.5f);
    s.alignment = TextAnchor::LowerRight;
    block = TextLayout::Build(s, false);
    // Right alignment puts the line's right edge, its x plus its width, on the box's edge at 300.
    EXPECT_NEAR(block->lines[0].x + block->lines[0].width, 300, 0.5f);

    // The same ten characters are fitted twice; doubling both sides of the box must raise the
    // chosen size, though never above the maximum of 60.
    TextSettings fit = Box("一二三四五六七八九十", 200, 60);
    fit.bestFit = true;
    fit.bestFitMinSize = 8;
    fit.bestFitMaxSize = 60;
    auto small = TextLayout::Build(fit, false);
    EXPECT_LE(small->preferredHeight, 60.5f);
    fit.extents = {400, 120};
    auto large = TextLayout::Build(fit, false);
    EXPECT_GT(large->fontSize, small->fontSize);
    EXPECT_LE(large->fontSize, 60);
}

TEST(TextLayout, UnchangedLabelsAreLaidOutOnceAcrossFramesAndColourChanges) {
    Runtime rt;
    Screen::SetResolution(640, 360);
    NullRenderDevice device({640, 360});
    // Each stepped frame renders through this callback, so any needless new layout would show in
    // the counter.
    rt.SetRenderCallback([&device] { RenderPipeline::Render(device); });
    GameObject* canvas = UI::CreateUIObject("Canvas");
    canvas->AddComponent<UI::Canvas>();
    GameObject* go = UI::CreateUIObject("label", canvas);
    static_cast<UI::RectTransform*>(go->transform())->SetSizeDelta({500, 200});
    auto* text = go->AddComponent<UI::Text>();
    // size() counts bytes, not characters, so the loop stops at 200 bytes or slightly more.
    std::string long200;
    while (long200.size() < 200)
        long200 += "灯笼 lantern ";
    text->SetText(long200);
    rt.StepFrames(2);
    // Read after two frames, when the label has already been laid out. The counter is shared by
    // all layouts, so only its change means anything.
    const int after = TextLayout::LayoutCount();
    for (int i = 0; i < 20; ++i) {
        // The blue channel differs on each pass, so the colour really changes while the layout
        // must be reused.
        text->SetColor({1, 0.5f, static_cast<float>(i) / 20, 1});
        rt.StepFrames(1);
    }
    EXPECT_EQ(TextLayout::LayoutCount(), after);
    // A changed text has to be laid out again, which also proves that the counter moves at all.
    text->SetText(long200 + "!");
    rt.StepFrames(1);
    EXPECT_GT(TextLayout::LayoutCount(), after);
    Screen::SetResolution(1280, 720);
}

} // namespace
