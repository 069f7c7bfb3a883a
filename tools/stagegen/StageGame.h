// What every game's stage generator offers, and the judgement that the report and the check print.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumidor::stagegen {

/// Files by their path under content/stages, with their text.
using StageFiles = std::map<std::string, std::string>;
/// The text of a file under content/stages; nothing when it is missing.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

constexpr int kStagesPerPackage = 50;
constexpr int kPackagesPerTab = 9;

/// One stage as its game's solver judged it.
struct StageVerdict {
    int package = 0; ///< from 0
    int stage = 0;   ///< from 1
    double difficulty = 0;
    std::string key; ///< the same for a turned or mirrored copy
};

/// A game's stages, read back and judged. Faults name the file and the stage.
struct GameJudgement {
    std::string game;
    int packages = 0;
    std::vector<StageVerdict> stages;
    std::vector<std::string> faults;
};

class StageGame {
public:
    virtual ~StageGame() = default;
    virtual std::string name() const = 0;
    virtual int packages() const = 0;
    virtual StageFiles generate(std::uint64_t seed) const = 0;
    /// Parses, solves and checks the rules of every stage; the rules that span stages are judged by judgeSet.
    virtual GameJudgement judge(const FileReader& read) const = 0;
};

/// Every game that has a generator, one row each.
const std::vector<std::unique_ptr<StageGame>>& stageGames();

/// Adds the faults that span the stages: a package's count, repeats, and package means that fail to rise in a tab.
void judgeSet(GameJudgement& judgement);

/// The mean difficulty of each package.
std::vector<double> packageMeans(const GameJudgement& judgement);

} // namespace lumidor::stagegen
