// The named colours and numbers of one skin, which art templates write as var(--name).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace lumidor {

class Palette {
public:
    Palette() = default;
    /// The column of the skin's folder in a table whose first column is "name".
    static Palette load(const std::filesystem::path& file, std::string_view skin);

    /// A value of one picture, which wins over the skin's. It may itself name others.
    void set(std::string_view assignment);
    void set(std::string name, std::string value) { m_values[std::move(name)] = std::move(value); }

    /// Every var(--name) replaced; an unknown name is an error that names the template.
    std::string apply(std::string_view text, const std::filesystem::path& source) const;

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

} // namespace lumidor
