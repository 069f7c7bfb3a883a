/*
 * Holds the one list of games and the checks that need a whole game's stages at once. A game's
 * judge fills the verdicts of a GameJudgement; judgeSet then reads them, takes the means from
 * packageMeans and appends what it finds to the same fault list.
 */
#include "StageGame.h"

#include <fmt/format.h>

#include <map>

namespace lumidor::stagegen {

// A new game needs a declaration here and a row in stageGames. The definition must sit in this
// namespace, outside any unnamed one, or it will not link.
std::unique_ptr<StageGame> makeLinkStages();
std::unique_ptr<StageGame> makeWireStages();
std::unique_ptr<StageGame> makeSplatStages();
std::unique_ptr<StageGame> makeFillStages();
std::unique_ptr<StageGame> makeMazeStages();
std::unique_ptr<StageGame> makeOneLineStages();
std::unique_ptr<StageGame> makeHueStages();
std::unique_ptr<StageGame> makePipeStages();
std::unique_ptr<StageGame> makeSlideStages();
std::unique_ptr<StageGame> makeUncrossStages();
std::unique_ptr<StageGame> makeUnblockStages();
std::unique_ptr<StageGame> makeHoneycellStages();
std::unique_ptr<StageGame> makeSquareStages();
std::unique_ptr<StageGame> makeTangramStages();

// Built on the first call and kept until the program ends, so references to the games stay valid.
const std::vector<std::unique_ptr<StageGame>>& stageGames() {
    static const std::vector<std::unique_ptr<StageGame>> games = [] {
        // Filled by push_back because a braced list would copy its elements, which unique_ptr
        // forbids.
        std::vector<std::unique_ptr<StageGame>> rows;
        rows.push_back(makeLinkStages());
        rows.push_back(makeWireStages());
        rows.push_back(makeSplatStages());
        rows.push_back(makeFillStages());
        rows.push_back(makeMazeStages());
        rows.push_back(makeOneLineStages());
        rows.push_back(makeHueStages());
        rows.push_back(makePipeStages());
        rows.push_back(makeSlideStages());
        rows.push_back(makeUncrossStages());
        rows.push_back(makeUnblockStages());
        rows.push_back(makeHoneycellStages());
        rows.push_back(makeSquareStages());
        rows.push_back(makeTangramStages());
        return rows;
    }();
    return games;
}

// Difficulties 5 and 8 in one package give 6.5; a package without stages gives 0 rather than a
// division by zero. Verdicts with a package out of range are left out.
std::vector<double> packageMeans(const GameJudgement& judgement) {
    std::vector<double> sums(judgement.packages, 0), counts(judgement.packages, 0);
    for (const StageVerdict& stage : judgement.stages)
        if (stage.package >= 0 && stage.package < judgement.packages) {
            sums[stage.package] += stage.difficulty;
            ++counts[stage.package];
        }
    for (int p = 0; p < judgement.packages; ++p) sums[p] = counts[p] > 0 ? sums[p] / counts[p] : 0;
    return sums;
}

// Call it once, after the verdicts are in: a second call would append the same faults again.
void judgeSet(GameJudgement& judgement) {
    std::vector<int> counts(judgement.packages, 0);
    // Points into judgement.stages, which must not grow during the loop; only the fault list does.
    std::map<std::string, const StageVerdict*> first;
    for (const StageVerdict& stage : judgement.stages) {
        if (stage.package >= 0 && stage.package < judgement.packages) ++counts[stage.package];
        // emplace keeps the earlier entry, so a third copy is also reported against the first.
        const auto [at, fresh] = first.emplace(stage.key, &stage);
        if (!fresh)
            judgement.faults.push_back(
                fmt::format("package {} stage {} repeats package {} stage {}, turned or mirrored", stage.package + 1,
                            stage.stage, at->second->package + 1, at->second->stage));
    }
    for (int p = 0; p < judgement.packages; ++p)
        if (counts[p] != kStagesPerPackage)
            judgement.faults.push_back(
                fmt::format("package {} has {} stages, not {}", p + 1, counts[p], kStagesPerPackage));
    const std::vector<double> means = packageMeans(judgement);
    // Package 0 has none before it, and package 9 opens the second tab, so neither is compared. An
    // equal mean is a fault too.
    for (int p = 1; p < judgement.packages; ++p)
        if (p % kPackagesPerTab != 0 && means[p] <= means[p - 1])
            judgement.faults.push_back(fmt::format("package {} is no harder than package {} ({:.1f} after {:.1f})",
                                                   p + 1, p, means[p], means[p - 1]));
}

} // namespace lumidor::stagegen
