/*
 * Checks which font, colour and outline the shared label manager gives a label. Each test makes a
 * HeadlessEngine first and then reaches the managers through static getters, with the skin table
 * and the stored choice written before the first label is made. A language or skin set through the
 * managers stays in force for the calls that follow, so the order of rows and steps matters.
 */
#include "present/GameLabelMgr.h"
#include "HeadlessEngine.h"
#include "present/GameImageMgr.h"

#include <gtest/gtest.h>

namespace lumidor {
namespace {

constexpr Rgb kPaperText{86, 92, 99};
constexpr Rgba kOutline{10, 20, 30, 255};

GameLabelMgr& labels() {
    return *GameLabelMgr::getShareGameLabelMgr();
}

TEST(GameLabelMgr, ChoosesTheFontByLanguageStyleAndFirstByte) {
    const HeadlessEngine engine;
    const struct {
        const char *language, *style, *text;
        bool systemFont;
        const char* font;
    } cases[] = {
        {nullptr, "bold", "12 coins", false, "fonts/Poppins-Medium.ttf"}, // before any language is set
        {"", "", "Play", false, "fonts/Poppins-Regular.ttf"},
        {"en", "bold", "1 more", false, "fonts/Poppins-Medium.ttf"},
        {"en", "bold", "\xC3\xA9t\xC3\xA9", false, Font::kSystem},
        {"en", "bold", "1 more", true, Font::kSystem},
        {"de", "", "", false, "fonts/Poppins-Regular.ttf"},
        {"es", "Bold", "Hola", false, "fonts/Poppins-Regular.ttf"},
        {"pt", "bold", "Olá", false, "fonts/Poppins-Medium.ttf"},
        {"ko", "bold", "Play", false, Font::kSystem},
        {"ja", "", "Play", false, Font::kSystem},
    };
    // The rows run in order on one manager and a language once set stays, so the nullptr row,
    // which sets none, has to come first. The text's first byte counts, not the rest: "Olá" starts
    // with an ASCII letter and keeps Poppins, while "\xC3\xA9t\xC3\xA9" starts with 0xC3 and gets
    // the system font.
    for (const auto& [language, style, text, systemFont, font] : cases) {
        if (language) labels().fnSetCurrentLanguage(language);
        const auto label = labels().fnLabelCreate(text, style, 24, {}, HAlign::Centre, VAlign::Centre, systemFont);
        EXPECT_EQ(label->getFont(), (Font{font, 24})) << (language ? language : "none") << " " << style << " " << text;
        EXPECT_EQ(label->getString(), text);
    }
}

TEST(GameLabelMgr, ColoursAndOutlinesFollowTheSkin) {
    const struct {
        int storedSkin;
        bool withTable;
        Rgb color;
        bool outlined;
    } cases[] = {{0, true, kWhite, true}, {1, true, kPaperText, false}, {1, false, kWhite, true}};
    for (const auto& [storedSkin, withTable, color, outlined] : cases) {
        SCOPED_TRACE(testing::Message() << "skin " << storedSkin << (withTable ? "" : " without a table"));
        const HeadlessEngine engine;
        // writeSkinTable also stores the choice, so the row without a table runs without a stored
        // skin 1 too, and gets the look of skin 0.
        if (withTable) engine.writeSkinTable(storedSkin);
        auto label = labels().fnLabelCreate("Stage 1", "", 30);
        EXPECT_EQ(label->getColor(), color);
        labels().fnCreateOutLine(label.get(), kOutline, 3, kOutline, {2, -2});
        EXPECT_EQ(label->getOutlineSize(), outlined ? 3 : 0);
        EXPECT_EQ(label->isShadowEnabled(), outlined);
        labels().fnCreateOutLine(nullptr, kOutline, 3, kOutline, {2, -2});
    }
}

TEST(GameLabelMgr, RecoloursALabelAfterASkinChange) {
    const HeadlessEngine engine;
    engine.writeSkinTable(0);
    auto label = labels().fnLabelCreate("Stage 1", "", 30);
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    // Entry 1 is the paper skin although its sortindex is the lower of the two, so the list
    // follows the index column. The label made before the change stays white until fnColorChange
    // is called on it.
    images->fnChangeSkinInfo(&images->getSkinList()[1]);
    EXPECT_EQ(label->getColor(), kWhite);
    labels().fnColorChange(label.get());
    EXPECT_EQ(label->getColor(), kPaperText);
    labels().fnColorChange(nullptr);
}

} // namespace
} // namespace lumidor
