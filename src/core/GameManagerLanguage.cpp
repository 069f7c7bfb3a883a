// The script table of the display language, its texts, and the player's switch of language.
#include "core/GameManager.h"
#include "data/CCSVReader.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "platform/Host.h"
#include "present/GameLabelMgr.h"

#include <fmt/format.h>

namespace lumidor {

bool GameManager::CSV_ReadScriptInfo(const std::string& fileName) {
    m_vecScriptTexts.clear();
    const std::string bytes = files().read(fmt::format("Language/{}", fileName));
    if (bytes.empty()) return false;
    CCSVReader reader;
    reader.CSVRead(bytes);
    const int rows = static_cast<int>(reader.rows().size());
    // Numbering follows the kept rows, so a row without text moves every later text up by one.
    for (int row = 1; row < rows; ++row)
        if (const char* text = reader.getDataChar(row, "Text")) m_vecScriptTexts.emplace_back(text);
    return true;
}

const char* GameManager::getText_at_Index(int index) const {
    if (index < 1 || index > static_cast<int>(m_vecScriptTexts.size())) {
        // Text 0 is how the tables and popups say "no text"; any other number that a loaded table lacks would show
        // a blank where the player expects words.
        if (index != 0 && !m_vecScriptTexts.empty())
            logError("missing text {} in Language_{}.csv", index, m_czCurrentOptionLanguage);
        return nullptr;
    }
    return m_vecScriptTexts[static_cast<std::size_t>(index - 1)].c_str();
}

std::string GameManager::textAt(int index) const {
    const char* text = getText_at_Index(index);
    return text ? text : "";
}

bool GameManager::fnChangeLangeuage(const std::string& lang) {
    if (!lang.empty()) m_czCurrentOptionLanguage = supportedLanguage(lang);
    store().setString("Language", m_czCurrentOptionLanguage);
    store().commit();
    GameLabelMgr::getShareGameLabelMgr()->fnSetCurrentLanguage(m_czCurrentOptionLanguage);
    return CSV_ReadScriptInfo(fmt::format("Language_{}.csv", m_czCurrentOptionLanguage));
}

void GameManager::fnChangeLanguageUIUpdate() {
    callHost(host_method::fnUIChangeProgressJNI);
}

} // namespace lumidor
