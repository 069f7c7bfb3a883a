/*
 * Checks the contact sheet by looking at its pixels: pictures scaled to a common width, set in
 * rows, with a title above and names below. Pictures of one plain colour let the tests find where
 * each one starts and ends without knowing the height of the text. The background is sampled from
 * the margin at {1, 1}, and any pixel that differs from it counts as ink.
 */
#include "sheet/ContactSheet.h"

#include "engine/Services.h"
#include "engine/text/FontLibrary.h"

#include <gtest/gtest.h>

namespace lumidor {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{200, 30, 30, 255};

Image filled(PixelSize size, Rgba colour) {
    return Image(size, colour);
}

TEST(ScaledToWidth, EachPixelIsTheMeanOfTheBlockItCovers) {
    Image stripes({4, 2});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) stripes.at(x, y) = x % 2 == 0 ? kBlack : kWhite;
    // Each new pixel covers a block of 2 by 2 with two black and two white pixels. The mean,
    // 127.5, is rounded up to 128.
    const Image half = scaledToWidth(stripes, 2);
    ASSERT_EQ(half.size(), (PixelSize{2, 1}));
    EXPECT_EQ(half.at(0, 0).r, 128);
    EXPECT_EQ(half.at(1, 0).g, 128);
    EXPECT_EQ(half.at(1, 0).a, 255);
}

TEST(ScaledToWidth, KeepsTheShapeOfEveryScreen) {
    // Heights are rounded to the nearest pixel: 1280 * 240 / 720 = 426.7 gives 427, and 2400 * 240
    // / 1080 = 533.3 gives 533. The last row is enlarged, from 3 pixels wide to 240.
    for (const auto& [size, height] : {std::pair{PixelSize{720, 1280}, 427},
                                       {PixelSize{1080, 2400}, 533},
                                       {PixelSize{1536, 2048}, 320},
                                       {PixelSize{3, 1}, 80}}) {
        SCOPED_TRACE(size.width);
        EXPECT_EQ(scaledToWidth(filled(size, kRed), 240).size(), (PixelSize{240, height}));
    }
    // An empty image has no width to divide by and stays empty.
    EXPECT_EQ(scaledToWidth(Image(), 240).size(), (PixelSize{}));
}

TEST(CaptionOf, IsTheFileNameWithoutItsFolderAndExtension) {
    EXPECT_EQ(captionOf("build/shots/result-level-up-skin1.png"), "result-level-up-skin1");
}

class ContactSheetTest : public testing::Test {
protected:
    // Members are built in this order, so the services exist before the font library and outlive
    // it.
    Services m_services{ServiceOptions{}};
    FontLibrary m_fonts;
};

TEST_F(ContactSheetTest, LaysThePicturesInRowsWithTheirNamesUnder) {
    const SheetLayout layout{.title = "Home and lists, night", .columns = 2, .thumbnailWidth = 60};
    const std::vector<SheetPicture> pictures{
        {filled({60, 100}, kRed), "tall"}, {filled({60, 30}, kWhite), "wide"}, {filled({120, 60}, kBlack), "third"}};
    const Image sheet = makeContactSheet(pictures, layout, m_fonts);

    // Two columns of 60 with gaps of 16 around them.
    ASSERT_EQ(sheet.size().width, 16 + 2 * (60 + 16));
    const Rgba background = sheet.at(1, 1);
    // The title is drawn across the top.
    int titleInk = 0;
    for (int x = 0; x < sheet.size().width; ++x)
        for (int y = 16; y < 40; ++y) titleInk += sheet.at(x, y) != background ? 1 : 0;
    EXPECT_GT(titleInk, 0);

    // The first row starts under the title and is as tall as its tallest picture and a caption; the second row
    // holds the third picture, scaled to half its height.
    int firstTop = 0;
    while (firstTop < sheet.size().height && sheet.at(16 + 30, firstTop) != kRed) ++firstTop;
    // The search runs down the middle of the first column. If no red is found it stops at the
    // sheet's height, and this check ends the test before a pixel outside is read.
    ASSERT_LT(firstTop, sheet.size().height);
    EXPECT_EQ(sheet.at(16 + 30, firstTop + 99), kRed);
    // The second column starts at 16 + 76 = 92. Its picture is just 30 high but begins on the same
    // line as the tall one, so pictures are aligned at their tops.
    EXPECT_EQ(sheet.at(16 + 76 + 30, firstTop), kWhite);
    EXPECT_EQ(sheet.at(16 + 76 + 30, firstTop + 29), kWhite);
    EXPECT_NE(sheet.at(16 + 76 + 30, firstTop + 30), kWhite);

    // Each name sits under its picture: some pixel there differs from the background.
    const auto inkBetween = [&](int left, int top, int bottom) {
        int ink = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < left + 60; ++x) ink += sheet.at(x, y) != background ? 1 : 0;
        return ink;
    };
    EXPECT_GT(inkBetween(16, firstTop + 100, firstTop + 125), 0);
    // The name follows its own picture at 30, not the bottom of the row at 100.
    EXPECT_GT(inkBetween(16 + 76, firstTop + 30, firstTop + 55), 0);

    int secondTop = firstTop + 100;
    while (secondTop < sheet.size().height && sheet.at(16 + 30, secondTop) != kBlack) ++secondTop;
    ASSERT_LT(secondTop + 29, sheet.size().height);
    // The third picture goes from 120 by 60 to 60 by 30, so its last line is 29 below its first.
    EXPECT_EQ(sheet.at(16 + 30, secondTop + 29), kBlack);
    EXPECT_NE(sheet.at(16 + 30, secondTop + 30), kBlack);
    // The place beside the third picture has none and stays background.
    EXPECT_EQ(sheet.at(16 + 76 + 30, secondTop), background);
}

TEST_F(ContactSheetTest, ALongNameShrinksToItsPictureAndAFewPicturesNarrowTheSheet) {
    const SheetLayout layout{.columns = 8, .thumbnailWidth = 40};
    const std::vector<SheetPicture> pictures{{filled({40, 40}, kRed), "roulette-wheel-turning-1080x2400-skin1"}};
    const Image sheet = makeContactSheet(pictures, layout, m_fonts);
    // One picture makes a sheet of one column, 72 wide, even though the layout allows eight.
    ASSERT_EQ(sheet.size().width, 16 + 40 + 16);
    const Rgba background = sheet.at(1, 1);
    for (int y = 0; y < sheet.size().height; ++y) {
        // Columns 15 and 56 lie just outside the picture's 40 pixels. Ink there at any height
        // would mean that the long name runs over its picture's sides.
        EXPECT_EQ(sheet.at(15, y), background) << y;
        EXPECT_EQ(sheet.at(16 + 40, y), background) << y;
    }
}

} // namespace
} // namespace lumidor
