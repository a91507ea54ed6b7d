#pragma once
#include <memory>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/render/TextTypes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine::UI {

// A label: text (with <color=…> tags when rich text is on) drawn in its rectangle with alignment,
// wrapping, truncation and best fit. The layout is cached until something that affects it changes.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    const std::string& Font() const { return m_font; }
    void SetFont(std::string file);
    Engine::FontStyle GetFontStyle() const { return m_fontStyle; }
    void SetFontStyle(Engine::FontStyle s);
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor a);
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float s);
    bool SupportRichText() const { return m_richText; }
    void SetSupportRichText(bool on);
    HorizontalWrapMode HorizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode VerticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool ResizeTextForBestFit() const { return m_bestFit; }
    void SetResizeTextForBestFit(bool on);
    int ResizeTextMinSize() const { return m_bestFitMin; }
    void SetResizeTextMinSize(int s);
    int ResizeTextMaxSize() const { return m_bestFitMax; }
    void SetResizeTextMaxSize(int s);
    // Canvas units added between characters when drawn (see TextSettings::characterSpacing).
    float CharacterSpacing() const { return m_characterSpacing; }
    void SetCharacterSpacing(float spacing) { m_characterSpacing = spacing; }

    // The current layout (built on demand), in canvas-scaled pixels.
    std::shared_ptr<const TextBlock> Layout(bool render = true) const;
    // Canvas pixels per canvas unit used for the last layout.
    float LayoutScale() const;

    void Draw(UIDrawContext& context) override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    static void DescribeFields(FieldSet<Text>& f);

private:
    TextSettings Settings(float scale) const;
    void Changed();

    std::string m_text;
    std::string m_font;
    int m_fontSize = 14;
    Engine::FontStyle m_fontStyle = Engine::FontStyle::Normal;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    float m_lineSpacing = 1.0f;
    bool m_richText = true;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
    bool m_bestFit = false;
    int m_bestFitMin = 10;
    int m_bestFitMax = 40;
    float m_characterSpacing = 0;

    mutable std::shared_ptr<const TextBlock> m_block;
    mutable TextSettings m_blockSettings;
    mutable bool m_blockRendered = false;
};

} // namespace Engine::UI
