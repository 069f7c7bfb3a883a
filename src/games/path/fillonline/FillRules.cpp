#include "games/path/fillonline/FillRules.h"

#include <algorithm>
#include <array>

namespace lumidor {
namespace {

constexpr int kRevealedPerHint = 5;

/// An end piece is drawn open toward the left; these turn it toward the neighbour of each step code.
constexpr std::array<float, 4> kTowardNeighbour{0, 270, 180, 90};
/// A straight piece is drawn from left to right; the turn follows the code of the step into it.
constexpr std::array<float, 4> kAlongStep{180, 90, 0, 270};

/// A corner piece joins the left and the upper side; the turn by the codes of the step in and the step out.
std::optional<float> cornerTurn(int in, int out) {
    struct Pair {
        int in;
        int out;
        float turn;
    };
    constexpr std::array<Pair, 8> kPairs{
        {{2, 3, 0}, {1, 0, 0}, {0, 3, 90}, {1, 2, 90}, {0, 1, 180}, {3, 2, 180}, {2, 1, 270}, {3, 0, 270}}};
    for (const Pair& pair : kPairs)
        if (pair.in == in && pair.out == out) return pair.turn;
    return std::nullopt;
}

std::optional<float> byCode(const std::array<float, 4>& turns, int code) {
    if (code < 0) return std::nullopt;
    return turns[static_cast<std::size_t>(code)];
}

} // namespace

int fillStepCode(FillCell from, FillCell to) {
    const int dx = to.col - from.col, dy = to.row - from.row;
    if (dx == -1 && dy == 0) return 0;
    if (dx == 0 && dy == -1) return 1;
    if (dx == 1 && dy == 0) return 2;
    if (dx == 0 && dy == 1) return 3;
    return -1;
}

FillShape fillShapeAt(const std::vector<FillCell>& path, std::size_t index) {
    if (path.size() < 2 || index >= path.size()) return {FillPiece::Single, std::nullopt};
    if (index == 0) return {FillPiece::End, byCode(kTowardNeighbour, fillStepCode(path[0], path[1]))};
    const int in = fillStepCode(path[index - 1], path[index]);
    // The last cell is open back toward the cell before it: the turn of a straight piece entered the same way.
    if (index + 1 == path.size()) return {FillPiece::End, byCode(kAlongStep, in)};
    const int out = fillStepCode(path[index], path[index + 1]);
    if (in == out) return {FillPiece::Straight, byCode(kAlongStep, in)};
    return {FillPiece::Corner, cornerTurn(in, out)};
}

FillRules::FillRules(std::vector<FillCell> solution) : m_solution(std::move(solution)) {
    if (!m_solution.empty()) m_path.push_back(m_solution.front());
}

bool FillRules::isStageCell(FillCell cell) const {
    return std::ranges::find(m_solution, cell) != m_solution.end();
}

bool FillRules::isOnPath(FillCell cell) const {
    return std::ranges::find(m_path, cell) != m_path.end();
}

FillTouch FillRules::touch(FillCell cell) {
    if (m_path.empty() || !isStageCell(cell)) return FillTouch::Unchanged;
    if (const auto at = std::ranges::find(m_path, cell); at != m_path.end()) {
        if (at + 1 == m_path.end()) return FillTouch::Unchanged;
        m_path.erase(at + 1, m_path.end());
        return FillTouch::CutBack;
    }
    if (fillStepCode(m_path.back(), cell) < 0) return FillTouch::Unchanged;
    m_path.push_back(cell);
    return FillTouch::Extended;
}

void FillRules::cutToStart() {
    if (m_path.size() > 1) m_path.resize(1);
}

bool FillRules::solved() const {
    return !m_solution.empty() && m_path.size() == m_solution.size();
}

int FillRules::revealNext() {
    cutToStart();
    if (m_solution.empty()) return 0;
    const int before = std::max(m_revealed, 1);
    m_revealed = std::min(before + kRevealedPerHint, static_cast<int>(m_solution.size()));
    return m_revealed - before;
}

void FillRules::setRevealed(int count) {
    m_revealed = std::clamp(count, 0, static_cast<int>(m_solution.size()));
}

bool FillRules::hintShown() const {
    const std::size_t revealed = static_cast<std::size_t>(m_revealed);
    if (m_path.size() < revealed) return revealed > 0;
    return !std::equal(m_solution.begin(), m_solution.begin() + m_revealed, m_path.begin());
}

} // namespace lumidor
