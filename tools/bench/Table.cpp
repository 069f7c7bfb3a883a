/*
 * Collects the bench's results as rows of finished text and prints them as one aligned table. Each
 * add method formats its figures and judges the goal at once, so a row keeps the verdict but not
 * the numbers behind it; printing and counting misses later read those same rows. The two
 * statistics at the end reduce a list of samples to one figure.
 */
#include "bench/Table.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace lumidor {
namespace {

constexpr std::size_t kColumns = 6;
constexpr std::array<std::string_view, kColumns> kHeadings{"measure", "value", "reference", "ratio", "goal", ""};

std::string amount(double value, std::string_view unit) {
    // Larger values get fewer decimals: 123.4 becomes 123, 45.67 becomes 45.7 and 1.234 becomes
    // 1.23.
    const int decimals = std::abs(value) >= 100 ? 0 : std::abs(value) >= 10 ? 1 : 2;
    return fmt::format("{:.{}f} {}", value, decimals, unit);
}

// The cells are views into the row's own strings, so the row must outlive them.
std::array<std::string_view, kColumns> cellsOf(const BenchRow& row) {
    return {row.measure, row.value, row.reference, row.ratio, row.goal, row.met ? "met" : "MISSED"};
}

} // namespace

void BenchTable::addRatio(std::string measure, double value, double reference, std::string_view unit,
                          std::string_view referenceName, double goal) {
    const double ratio = value / reference;
    // The verdict uses the unrounded ratio: 1.504 against a goal of 1.5 prints as 1.50 and still
    // misses.
    m_rows.push_back({std::move(measure), amount(value, unit),
                      fmt::format("{} {}", referenceName, amount(reference, unit)), fmt::format("{:.2f}", ratio),
                      fmt::format("at most {:g} x", goal), ratio <= goal});
}

void BenchTable::addAllowance(std::string measure, double value, double reference, std::string_view unit,
                              std::string_view referenceName, double allowance) {
    m_rows.push_back({std::move(measure), amount(value, unit),
                      fmt::format("{} {}", referenceName, amount(reference, unit)),
                      fmt::format("{:.2f}", value / reference), fmt::format("at most + {}", amount(allowance, unit)),
                      value <= reference + allowance});
}

void BenchTable::addCount(std::string measure, double value, std::string_view unit, double most, std::string goal) {
    m_rows.push_back({std::move(measure), fmt::format("{:g} {}", value, unit), "", "", std::move(goal), value <= most});
}

void BenchTable::addMissing(std::string measure, std::string why) {
    // A measure that could not be taken counts as missed, with its reason in the reference column.
    m_rows.push_back({std::move(measure), "not measured", std::move(why), "", "", false});
}

void BenchTable::print(std::FILE* out) const {
    // The widths depend on all rows, so the rows are walked once to measure and again to print.
    std::array<std::size_t, kColumns> widths{};
    for (std::size_t column = 0; column < kColumns; ++column) widths[column] = kHeadings[column].size();
    for (const BenchRow& row : m_rows) {
        const auto cells = cellsOf(row);
        for (std::size_t column = 0; column < kColumns; ++column)
            widths[column] = std::max(widths[column], cells[column].size());
    }
    const auto line = [&](const std::array<std::string_view, kColumns>& cells) {
        std::string text;
        for (std::size_t column = 0; column < kColumns; ++column)
            text += fmt::format("{:<{}}  ", cells[column], widths[column]);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        fmt::print(out, "{}\n", text);
    };
    line(kHeadings);
    for (const BenchRow& row : m_rows) line(cellsOf(row));
}

int BenchTable::unmet() const {
    return static_cast<int>(std::ranges::count(m_rows, false, &BenchRow::met));
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // Of 1, 3, 5, 9 the middle is index 2, which gives (3 + 5) / 2 = 4.
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    // Ranks count from 1: 0.99 of 20 values is 19.8, so rank 20 and index 19. The clamp keeps a
    // share of 0 from wrapping the unsigned index.
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace lumidor
