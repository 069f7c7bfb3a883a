/*
 * Chooses the font, colour and effects of labels. The font follows the language last set and the
 * first byte of the text, while colours and outlines follow the skin index, which is asked of
 * GameImageMgr at each call. Labels are not tracked, so after a change of skin a label that lives
 * on needs fnColorChange() again.
 */
#include "present/GameLabelMgr.h"

#include "engine/Director.h"
#include "engine/text/TextCache.h"
#include "present/GameImageMgr.h"

#include <array>

namespace lumidor {
namespace {

constexpr Rgb kPaperTextColor{86, 92, 99};
constexpr Rgb kWarmCaption{255, 202, 38};
constexpr Rgb kWarmCaptionOnPaper{150, 88, 0};
constexpr std::array<std::string_view, 4> kLatinLanguages{"en", "de", "es", "pt"};

int skinIndex() {
    return GameImageMgr::getShareGameImageMgr()->getSkinIndex();
}

} // namespace

std::unique_ptr<GameLabelMgr> GameLabelMgr::sm_pLBMgr;

GameLabelMgr* GameLabelMgr::getShareGameLabelMgr() {
    return sharedInstance(sm_pLBMgr);
}

void GameLabelMgr::fnSetCurrentLanguage(const std::string& code) {
    m_strLanguage = code.empty() ? "en" : code;
    director().texts().setLanguage(m_strLanguage);
}

const char* GameLabelMgr::fontFor(const std::string& text, const std::string& style) const {
    // In UTF-8 a byte below 0x80 is an ASCII character. With Spanish set, "Nivel" gets Poppins,
    // but "Ángel" starts with byte 0xC3 and gets the system font. Empty text counts as ASCII.
    const bool startsInAscii = text.empty() || static_cast<unsigned char>(text.front()) < 0x80;
    if (!startsInAscii || std::ranges::count(kLatinLanguages, m_strLanguage) == 0) return Font::kSystem;
    return style == "bold" ? "fonts/Poppins-Medium.ttf" : "fonts/Poppins-Regular.ttf";
}

std::unique_ptr<Label> GameLabelMgr::fnLabelCreate(const std::string& text, const std::string& style, float fontSize,
                                                   Size dimensions, HAlign hAlign, VAlign vAlign,
                                                   bool systemFont) const {
    const Font font{systemFont ? Font::kSystem : fontFor(text, style), fontSize};
    auto label = std::make_unique<Label>(text, font, dimensions, hAlign, vAlign);
    fnColorChange(label.get());
    return label;
}

void GameLabelMgr::fnColorChange(Label* label) const {
    if (!label) return;
    if (skinIndex() == kNightSkin) label->setColor(kWhite);
    // A skin other than these two leaves the label's colour as it was.
    if (skinIndex() == kPaperSkin) label->setColor(kPaperTextColor);
}

void GameLabelMgr::fnCreateOutLine(Label* label, Rgba outline, int outlineSize, Rgba shadow, Size shadowOffset) const {
    // On other skins this does nothing at all, so an outline that the label already has stays.
    if (!label || skinIndex() != kNightSkin) return;
    label->enableOutline(outline, outlineSize);
    label->enableShadow(shadow, shadowOffset.asVec2());
}

Rgb GameLabelMgr::warmCaptionColour() {
    return skinIndex() == kPaperSkin ? kWarmCaptionOnPaper : kWarmCaption;
}

void GameLabelMgr::fnFitWidth(Label* label, float widest) {
    if (!label) return;
    const float width = label->getTextSize().width;
    // A text 300 wide with room for 240 is scaled to 0.8. Otherwise, also when the room is zero or
    // less, the scale becomes 1, which undoes an earlier fit but also overwrites a scale set
    // elsewhere.
    label->setScale(width > widest && widest > 0 ? widest / width : 1);
}

} // namespace lumidor
