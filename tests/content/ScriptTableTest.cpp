#include "data/TableFile.h"
#include "engine/Services.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

// The English script as the build packed it: every text the game fetches is where its number says, and takes the
// values its caller gives it.
namespace lumidor {
namespace {

const std::filesystem::path kAssets = LUMIDOR_ASSETS_DIR;

/// Numbers below this need a row, used or not, so that no later text moves.
constexpr int kLeastRows = 620;

/// The texts that the screens and games fetch by number, as first and last of each run.
constexpr std::pair<int, int> kUsedTexts[] = {
    {1, 3},     {9, 10},    {13, 15},   {21, 21},   {27, 28},   {32, 34},   {38, 38},   {42, 49},   {51, 65},
    {69, 74},   {76, 76},   {79, 79},   {82, 82},   {85, 85},   {88, 93},   {130, 147}, {173, 174}, {180, 181},
    {184, 185}, {200, 213}, {217, 219}, {221, 231}, {234, 235}, {238, 238}, {244, 247}, {249, 251}, {259, 259},
    {261, 288}, {293, 293}, {300, 310}, {312, 312}, {314, 323}, {325, 325}, {329, 330}, {350, 350}, {353, 358},
    {360, 361}, {363, 363}, {384, 385}, {388, 391}, {394, 396}, {400, 401}, {406, 406}, {412, 413}, {419, 422},
    {427, 428}, {440, 447}, {460, 465}, {486, 486}, {490, 490}, {520, 521}, {528, 529}, {540, 540}, {575, 578},
    {581, 581}, {585, 585}, {591, 592}, {594, 597}, {599, 600}, {613, 614}, {616, 616}, {619, 620}, {749, 770}};

struct Placeholders {
    int numbers = 0;
    int texts = 0;
    bool operator==(const Placeholders&) const = default;
};

/// The texts that are formats, with the values their callers pass, besides the mission descriptions. Every other text
/// must hold no placeholder, or it would show one.
const std::map<int, Placeholders> kFormats = {
    {38, {.texts = 1}},                           // the time left of an event
    {174, {.numbers = 1}},                        // a game's unlock level
    {358, {.numbers = 3}},                        // daily step, mission and missions of the step
    {446, {.numbers = 1}},                        // the event's bonus percent
    {575, {.texts = 1}},                          // the name of a game just unlocked
    {576, {.texts = 1}},   {594, {.numbers = 1}}, // a photo's open level
    {749, {.numbers = 2}},                        // an event's days and hours left
    {750, {.numbers = 2}},                        // its hours and minutes
    {751, {.numbers = 2}},                        // its minutes and seconds
    {752, {.numbers = 1}},                        // its seconds
    {769, {.numbers = 1}},                        // a day of the weekly gift
};

Placeholders placeholdersOf(std::string_view text) {
    Placeholders found;
    for (std::size_t at = text.find('%'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('%', at + 2)) {
        if (text[at + 1] == 'd') ++found.numbers;
        if (text[at + 1] == 's') ++found.texts;
    }
    return found;
}

std::string describe(Placeholders counts) {
    return fmt::format("{} %d, {} %s", counts.numbers, counts.texts);
}

struct ScriptRow {
    int index;
    std::optional<std::string> text;
};

std::vector<ScriptRow> scriptRows() {
    const Services services({.assetFolders = {kAssets}});
    std::vector<ScriptRow> rows;
    for (const TableRow& row : loadTable("Language/Language_en.csv")) {
        const auto text = row.optionalText("Text");
        rows.push_back({row.number("Index"), text ? std::optional<std::string>(*text) : std::nullopt});
    }
    return rows;
}

TEST(ScriptTable, EveryRowKeepsItsNumber) {
    const std::vector<ScriptRow> rows = scriptRows();
    ASSERT_GE(rows.size(), static_cast<std::size_t>(kLeastRows));
    // A row without a text is skipped and moves every later text up, so each must have one, if only an empty one.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i].text) << "row " << i + 1;
        EXPECT_EQ(rows[i].index, static_cast<int>(i) + 1) << "the numbering is by row order";
    }
}

TEST(ScriptTable, EveryTextInUseIsWordedAndTakesItsValues) {
    const std::vector<ScriptRow> rows = scriptRows();
    std::map<int, Placeholders> formats = kFormats;
    {
        const Services services({.assetFolders = {kAssets}});
        // Each description takes the limit of its mission's tier.
        for (const TableRow& mission : loadTable("data/MissionData.csv"))
            formats[mission.number("MissionTextIndex")] = {.numbers = 1};
    }
    ASSERT_GT(formats.size(), kFormats.size());
    for (const auto& [first, last] : kUsedTexts)
        for (int index = first; index <= last; ++index) {
            ASSERT_LE(index, std::ssize(rows));
            EXPECT_THAT(rows[index - 1].text, testing::Optional(testing::Not(testing::IsEmpty()))) << "text " << index;
        }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        const Placeholders found = placeholdersOf(rows[i].text.value_or(""));
        const auto format = formats.find(index);
        const Placeholders expected = format == formats.end() ? Placeholders{} : format->second;
        EXPECT_EQ(found, expected) << "text " << index << " \"" << rows[i].text.value_or("") << "\" has "
                                   << describe(found) << ", its callers give " << describe(expected);
    }
}

} // namespace
} // namespace lumidor
