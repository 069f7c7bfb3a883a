// The address table, read once a run.
#include "data/Addresses.h"

#include "data/CCSVReader.h"
#include "engine/Services.h"
#include "engine/base/Log.h"

#include <map>
#include <memory>

namespace lumidor {
namespace {

constexpr std::string_view kAddressTable = "data/Addresses.csv";

struct Addresses {
    Addresses();
    // std::less<> lets find take a string_view directly, without building a string for each
    // lookup.
    std::map<std::string, std::string, std::less<>> byKey;
};

Addresses::Addresses() {
    CCSVReader table;
    if (!table.openFile(kAddressTable)) {
        logError("{} cannot be read: no store or web pages open this run", kAddressTable);
        return;
    }
    // Row 0 is the heading row.
    for (int row = 1; row < static_cast<int>(table.rows().size()); ++row) {
        const char* key = table.getDataChar(row, "key");
        const char* value = table.getDataChar(row, "address");
        // emplace keeps the first address when a key is listed twice. Rows without a key are
        // skipped, while an empty address is kept and reads like an unknown key.
        if (key && value && *key) byKey.emplace(key, value);
    }
}

// After a failed read the table stays empty for the run, so lookups return empty texts.
const Addresses& addresses() {
    static std::unique_ptr<Addresses> table;
    return *sharedInstance(table);
}

} // namespace

std::string address(std::string_view key) {
    const auto& byKey = addresses().byKey;
    const auto found = byKey.find(key);
    return found == byKey.end() ? std::string{} : found->second;
}

std::string storePage(std::string_view packageKey) {
    const std::string id = address(packageKey);
    // Without an identifier there is no page to name, so the result is empty instead of an address
    // that ends in a bare "id=".
    if (id.empty()) return {};
    return address("store") + "/store/apps/details?id=" + id;
}

std::string makerPage(std::string_view path) {
    return address("maker") + std::string(path);
}

} // namespace lumidor
