// Walks a stage table's rows, or a stage file's lines, for a judge: the count checked, and each row or line with its
// package, its stage and a way to name a fault of it.
#pragma once

#include "StageGame.h"

#include "data/TableFile.h"

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lumidor::stagegen {

/// Names a fault of one row: its file, package, stage and row.
using RowFault = std::function<void(const std::string& what)>;

/// visit(row, package from 0, stage from 1, position from 1, fault) for each row of the file.
template <class Visit>
void judgeRows(const Table& rows, const std::string& file, GameJudgement& judgement, Visit visit) {
    auto& faults = judgement.faults;
    if (std::ssize(rows) != judgement.packages * kStagesPerPackage)
        faults.push_back(fmt::format("{}: {} stages, where {} packages of {} are needed", file, rows.size(),
                                     judgement.packages, kStagesPerPackage));
    int position = 0;
    for (const TableRow& row : rows) {
        const int package = position / kStagesPerPackage, stage = position % kStagesPerPackage + 1;
        ++position;
        const RowFault fault = [&faults, &file, package, stage, position](const std::string& what) {
            faults.push_back(
                fmt::format("{}: package {} stage {} (row {}): {}", file, package + 1, stage, position, what));
        };
        visit(row, package, stage, position, fault);
    }
}

/// For the files whose stages are lines by position after a header: visit(line, package from 0, stage from 1, position
/// from 1, fault) for each line. A missing file, a last line without its line feed and a wrong count are faults.
template <class Visit>
void judgeLines(const std::optional<std::string>& text, const std::string& file, GameJudgement& judgement,
                Visit visit) {
    auto& faults = judgement.faults;
    if (!text) {
        faults.push_back(fmt::format("{} is missing", file));
        return;
    }
    std::string_view rest = *text;
    const auto header = rest.find('\n');
    if (header == std::string_view::npos || rest.back() != '\n') {
        faults.push_back(fmt::format("{}: the last line must end with a line feed", file));
        if (header == std::string_view::npos) return;
    }
    rest.remove_prefix(header + 1);
    int position = 0;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        const int package = position / kStagesPerPackage, stage = position % kStagesPerPackage + 1;
        ++position;
        const RowFault fault = [&faults, &file, package, stage, position](const std::string& what) {
            faults.push_back(
                fmt::format("{}: package {} stage {} (line {}): {}", file, package + 1, stage, position + 1, what));
        };
        visit(line, package, stage, position, fault);
    }
    if (position != judgement.packages * kStagesPerPackage)
        faults.push_back(fmt::format("{}: {} stages, where {} packages of {} are needed", file, position,
                                     judgement.packages, kStagesPerPackage));
}

} // namespace lumidor::stagegen
