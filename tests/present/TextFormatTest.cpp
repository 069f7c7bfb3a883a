/*
 * Checks formatText against finished strings: which placeholders it fills, and what it leaves as
 * it stands.
 */
#include "present/TextFormat.h"

#include <gtest/gtest.h>

namespace lumidor {
namespace {

TEST(TextFormat, PutsEachValueInAPlaceholderOfItsKind) {
    const char* missing = nullptr;
    const std::string name = "Ana";
    // A placeholder takes the next value of its own kind, so "%s: stage %d" works with the number
    // given first. One without a value left stays in the text, and inserted text is not searched
    // for placeholders again.
    const struct {
        std::string result, expected;
    } cases[] = {
        {formatText("Stage %d of %s", 12, name), "Stage 12 of Ana"},
        {formatText("%s: stage %d", 12, name), "Ana: stage 12"},
        {formatText("%d coins, %d%% more", 50, 20), "50 coins, 20% more"},
        {formatText("%d of %d", 3), "3 of %d"},
        {formatText("%n %x %5d %1$s %-s %", 1, "a"), "%n %x %5d %1$s %-s %"},
        {formatText("%s%s", missing, "b"), "b"},
        {formatText("no place", 1, "a"), "no place"},
        {formatText(missing, 1), ""},
        {formatText("%s", "%d %s"), "%d %s"},
        {formatText("%d", -7), "-7"},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);

    // Long enough to show a cut by a buffer of fixed size.
    const std::string longText(10000, 'x');
    EXPECT_EQ(formatText("<%s>", longText), "<" + longText + ">");
}

} // namespace
} // namespace lumidor
