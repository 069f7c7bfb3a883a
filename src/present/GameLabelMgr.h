// Creates labels in the font of the display language and the colour of the current skin.
#pragma once

#include "engine/scene/Label.h"

namespace lumidor {

class GameLabelMgr {
public:
    static GameLabelMgr* getShareGameLabelMgr();

    void fnSetCurrentLanguage(const std::string& code);

    /// The style is "bold" or anything else.
    std::unique_ptr<Label> fnLabelCreate(const std::string& text, const std::string& style, float fontSize,
                                         Size dimensions = {}, HAlign hAlign = HAlign::Centre,
                                         VAlign vAlign = VAlign::Centre, bool systemFont = false) const;
    void fnColorChange(Label* label) const;
    /// Only the night skin has outlines and shadows.
    void fnCreateOutLine(Label* label, Rgba outline, int outlineSize, Rgba shadow, Size shadowOffset) const;
    /// The warm light of hints and captions over a board; on white paper it would fade, so paper writes it in amber.
    static Rgb warmCaptionColour();
    /// Shrinks a label whose text is wider than the room it has, so that a longer language keeps to its place; a
    /// text that fits keeps its size.
    static void fnFitWidth(Label* label, float widest);

private:
    const char* fontFor(const std::string& text, const std::string& style) const;

    static std::unique_ptr<GameLabelMgr> sm_pLBMgr;

    std::string m_strLanguage = "en";
};

} // namespace lumidor
