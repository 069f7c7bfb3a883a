// The board's hints: one solution wire given, or one wrong wire mended, for coins; and the redraw after a restart.
#include "games/link/dezadiri/CLightMap.h"

#include "core/UIManager.h"
#include "engine/scene/Sprite.h"
#include "games/link/dezadiri/DezArt.h"

#include <algorithm>

namespace lumidor {

using namespace dezadiri;

// Puts wires of the stored solution on the board, mends the player's wires, and replays a given
// wire after a restart. hintPlan describes the solution and the board to planHint, and giveHint
// carries out its answer, with giveSolutionWire placing a wire where one is lacking. The solution
// wire's own picture is the shared mark: once visible, hintPlan counts the wire as given and
// IsPossible_Line_DeleteAndAdd keeps the player from changing it. The wires a hint adds or raises
// get no undo entry, and recheck must follow so that the counts and the win are judged again.
void CLightMap::giveSolutionWire(int index) {
    LineInfo& solution = *m_vecHintLineInfo[static_cast<std::size_t>(index)];
    // The wires that cross it go before its copy is placed, so the copy never counts among them.
    std::vector<LineInfo*> placed;
    std::ranges::copy_if(m_vecLineInfo, std::back_inserter(placed), [](const LineInfo* l) { return l != nullptr; });
    std::vector<LineInfo*> crossing;
    for (const int i : wiresCrossing(placedWires(), solution.wire()))
        crossing.push_back(placed[static_cast<std::size_t>(i)]);
    for (LineInfo* line : crossing) removeLine(line);
    if (solution.pLineImg) solution.pLineImg->setVisible(true);
    auto& copy = *m_lines.emplace_back(std::make_unique<LineInfo>());
    copy.nLineType = solution.nLineType;
    copy.pStartInfo = solution.pStartInfo;
    copy.pEndInfo = solution.pEndInfo;
    std::unique_ptr<Sprite> image = atlasCut(kLineAtlas, wireWeight(copy.nLineType) == 2 ? kAtlasMet : kAtlasFirst);
    if (solution.pLineImg) {
        image->setPosition(solution.pLineImg->getPosition());
        image->setRotation(solution.pLineImg->getRotation());
        image->setScale(solution.pLineImg->getScaleX(), solution.pLineImg->getScaleY());
    }
    copy.pLineImg = addChild(std::move(image), kZPlacedWire);
    m_vecLineInfo.push_back(&copy);
}

void CLightMap::recheck() {
    Check_Line_Connection();
    Check_Line_Count();
    Check_map_Clear();
}

// The two lists run parallel to m_vecHintLineInfo, so plan.solution can be used there as an index.
HintPlan CLightMap::hintPlan() const {
    std::vector<bool> given;
    std::vector<Wire> solution;
    for (const LineInfo* line : m_vecHintLineInfo) {
        given.push_back(line->pLineImg && line->pLineImg->isVisible());
        solution.push_back(line->wire());
    }
    return planHint(solution, given, placedWires());
}

HintOffer CLightMap::hintOffer() const {
    // A stage without solution wires (a damaged map) has no hint to sell.
    if (m_bClear || m_vecHintLineInfo.empty()) return HintOffer::NotNow;
    return hintPlan().kind == HintPlan::Kind::None ? HintOffer::NoneLeft : HintOffer::Give;
}

// Nothing is charged here. m_nLastHintWire ends as the solution wire shown, or as -1 when there
// was nothing to do or a wrong wire was taken away.
void CLightMap::giveHint() {
    const HintPlan plan = hintPlan();
    std::vector<LineInfo*> placed;
    // Taken before anything changes, because plan.placed counts the wires as they stood when the
    // plan was made.
    std::ranges::copy_if(m_vecLineInfo, std::back_inserter(placed), [](const LineInfo* l) { return l != nullptr; });
    m_nLastHintWire = -1;
    switch (plan.kind) {
    case HintPlan::Kind::None: return;
    case HintPlan::Kind::First:
    case HintPlan::Kind::Missing:
        giveSolutionWire(plan.solution);
        m_nLastHintWire = plan.solution;
        break;
    case HintPlan::Kind::Upgrade: {
        LineInfo* line = placed[static_cast<std::size_t>(plan.placed)];
        line->nLineType = m_vecHintLineInfo[static_cast<std::size_t>(plan.solution)]->nLineType;
        setLineImage(*line, false);
        // With its entries gone, undo can no longer lower the wire that was just raised.
        forgetUndoEntries(line);
        if (Sprite* shown = m_vecHintLineInfo[static_cast<std::size_t>(plan.solution)]->pLineImg)
            shown->setVisible(true);
        m_nLastHintWire = plan.solution;
        break;
    }
    case HintPlan::Kind::RemoveWrong: removeLine(placed[static_cast<std::size_t>(plan.placed)]); break;
    }
    // Removing or raising wires may have emptied the undo list, so the button is set again.
    refreshUndoButton();
    recheck();
}

void CLightMap::fnResetHintLineDraw(int index) {
    // The -1 that giveHint leaves for a hint without a wire ends here too.
    if (index < 0 || index >= std::ssize(m_vecHintLineInfo)) return;
    const LineInfo& solution = *m_vecHintLineInfo[static_cast<std::size_t>(index)];
    if (solution.pLineImg && solution.pLineImg->isVisible()) return;
    const Wire wire = solution.wire();
    const std::vector<Wire> placed = placedWires();
    // A wire of the same type between the same cells already does the hint's work, so a second
    // copy is not laid over it.
    if (std::ranges::any_of(placed,
                            [&wire](const Wire& w) { return w.type == wire.type && w.joins(wire.start, wire.end); }))
        return;
    giveSolutionWire(index);
    recheck();
}

} // namespace lumidor
