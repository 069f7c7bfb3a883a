// The bench's one table: each measure beside its reference from the same run, their ratio and the goal.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace lumidor {

struct BenchRow {
    std::string measure;
    std::string value;
    std::string reference;
    std::string ratio;
    std::string goal;
    bool met = false;
};

class BenchTable {
public:
    /// The value at most `goal` times the reference.
    void addRatio(std::string measure, double value, double reference, std::string_view unit,
                  std::string_view referenceName, double goal);
    /// The value at most `allowance` above the reference.
    void addAllowance(std::string measure, double value, double reference, std::string_view unit,
                      std::string_view referenceName, double allowance);
    /// A count with no reference, at most `most`.
    void addCount(std::string measure, double value, std::string_view unit, double most, std::string goal);
    /// What could not be measured, and why.
    void addMissing(std::string measure, std::string why);

    void print(std::FILE* out) const;
    int unmet() const;

private:
    std::vector<BenchRow> m_rows;
};

double median(std::vector<double> values);
/// The value below which the given share of the values lie, by the nearest rank.
double percentile(std::vector<double> values, double share);

} // namespace lumidor
