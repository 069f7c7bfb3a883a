// Walks a stage table's rows for a judge: the count of rows checked, and each row with its package, its stage and a
// way to name a fault of it.
#pragma once

#include "StageGame.h"

#include "data/TableFile.h"

#include <fmt/format.h>

#include <functional>
#include <string>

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

} // namespace lumidor::stagegen
