// The rules of PIPE as plain values: the tiles with their two layers, turning, the flow of every source's colour
// through the pipes with the meeting of two sources, the clear test, the hint's choice and the tutorial's test.
#pragma once

#include "data/StageRecords.h"

#include <array>
#include <vector>

namespace lumidor::pipe {

/// This game's own directions: a flow moving in direction d enters the next tile through its side (d + 2) mod 4.
enum ePIPE_DIRECT : int { kRight = 0, kDown = 1, kLeft = 2, kUp = 3, kFromSource = 4 };

/// The piece of one layer; its rotation r turns it r quarter turns clockwise.
enum ePIPE_TYPE : int { kNothing = 0, kSource = 1, kGoal = 2, kStraight = 3, kCurve = 4, kCrossPiece = 5 };

constexpr int kLayers = 2;
constexpr int kSides = 4;

struct PipeLayer {
    int type = kNothing;
    int answer = 0;
    int start = 0;
    int rot = 0;
    int color = 0; ///< the colour flowing in it, 0 when dark; a source's or goal's own colour
};

struct PipeTile {
    int x = 0;
    int y = 0;
    std::array<PipeLayer, kLayers> layer{};
    bool hint = false;
    bool lit = false;       ///< a goal the last flow check reached
    bool litBefore = false; ///< lit before the last flow check
    bool litOnce = false;   ///< lit at least once since the build
};

/// One layer that a flow filled, in the order of the walk, for the clear's replay.
struct FlowFill {
    int tile = 0;
    int layer = 0;
    int color = 0;
    int enter = kFromSource; ///< the direction the flow moved into the tile
    int leave = kFromSource; ///< the direction it went on in; the enter direction for a goal
    int depth = 0;           ///< tiles from the source, the source being 0
};

/// What one flow check found.
struct FlowResult {
    bool solved = false;
    bool firstLit = false;       ///< a goal was lit for the first time since the build
    std::vector<int> newlyLit;   ///< goals lit now that were dark before
    std::vector<FlowFill> fills; ///< every layer filled, each layer once per colour
};

int stepX(int direct);
int stepY(int direct);
/// The sides a layer joins at its rotation, as a bit per side; a source's and goal's single side.
int openSides(int type, int rot);

/// The widest and tallest board that fits the screen with tiles a finger can turn.
constexpr int kPipeMostSide = 12;

class PipeRules {
public:
    PipeRules() = default;
    /// The board of a stage record: w × h empty tiles, then the record's tiles up to the first one outside the board.
    /// A side beyond kPipeMostSide gives an empty board that is not complete.
    explicit PipeRules(const tagPIPESTAGEINFO& stage);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<PipeTile>& tiles() const { return m_tiles; }
    PipeTile& tile(int index) { return m_tiles[index]; }
    /// The tile at a map position; -1 when there is none.
    int tileAt(int x, int y) const;
    /// The record's tiles that made it onto the board, in record order, as tile indices.
    const std::vector<int>& recordTiles() const { return m_record; }
    /// False when a record tile lay outside the board, so the build stopped there.
    bool complete() const { return m_complete; }

    /// Turns every pipe layer of the tile a quarter turn; false when it has none (a source, goal or empty tile).
    bool turn(int index);
    /// Sets both layers' rotations, as undo does.
    void setRotations(int index, int rot0, int rot1);
    /// Turns the tile's pipe layers to their answers and marks it fixed.
    void fixTile(int index);

    /// Repaints every layer from the sources and tells whether the board is solved; building keeps goals silent.
    FlowResult check(bool building = false);
    /// Whether the tiles as they lie now carry every flow to its goals, from the turn, the fix or the undo that
    /// made it so on, before any check repaints them.
    bool solved() const { return m_solved; }

    /// Tiles a hint may fix: a wrongly turned curve or straight (a straight turned by half is right), in tile order.
    std::vector<int> hintCandidates() const;
    /// Whether the tutorial's tile lies the way the answer says.
    bool inPlace(int index) const;

private:
    struct Step {
        int tile = 0;
        std::vector<Step> branch;
    };
    using Path = std::vector<Step>;

    bool walk(int direct, int index, int color, Path& path, int depth);
    bool goOn(int direct, int index, int color, Path& path, int depth);
    bool walkSource(int direct, int index, int color, Path& path);
    bool walkGoal(int direct, int index, int color, int depth);
    bool walkStraights(int direct, int index, int color, Path& path, int depth);
    bool walkJunction(int direct, int index, int color, Path& path, int depth);
    bool walkCurves(int direct, int index, int color, Path& path, int depth);
    void paint(int index, int layer, int color, int enter, int leave, int depth);
    void recolor(Path& path, int from, int to, bool half);
    void recolorStep(Step& step, const Step* neighbour, int from, int to);
    /// Walks the flows on a copy, so that the paint and the goals' lit history wait for the next check.
    void settle();

    int m_width = 0;
    int m_height = 0;
    std::vector<PipeTile> m_tiles;
    std::vector<int> m_grid;
    std::vector<int> m_record;
    bool m_complete = true;
    bool m_solved = false;
    FlowResult* m_result = nullptr;
    bool m_building = false;
    int m_budget = 0;
};

} // namespace lumidor::pipe
