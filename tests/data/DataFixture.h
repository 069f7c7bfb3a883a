// Starts the data classes on small tables in a temporary content folder, with a host that records what it is asked.
#pragma once

#include "data/DataHost.h"
#include "data/UserSaveData.h"
#include "data/cipher/CHMXMLEncryptHelper.h"
#include "engine/Services.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumidor {

class RecordingDataHost : public DataHost {
public:
    EN_GAME_NAME selectedGame() const override { return game; }
    void selectGame(EN_GAME_NAME selected) override { game = selected; }
    EN_PACKAGE_NAME selectedPackage() const override { return package; }
    int selectedStage() const override { return stage; }
    eBUILD_CATEGORY buildCategory() const override { return edition; }
    int pendingExp() const override { return pending; }

    void loadHostStageTable(EN_GAME_NAME table) override { note("load " + std::to_string(table)); }
    void freeHostStageTable(EN_GAME_NAME table) override { note("free " + std::to_string(table)); }
    void reportRetention() override { note("retention"); }
    void loadOtherSnapshots() override { note("load snapshots"); }
    void uploadProgress() override { note("upload"); }
    void openShop() override { note("shop"); }
    void showEventTimeLeft(const std::string& text) override { note("event " + text); }
    std::string textAt(int index) const override {
        const auto text = texts.find(index);
        return text == texts.end() ? "" : text->second;
    }
    void showMessage(const std::string& message, const std::string& title) override {
        note("message " + title + ": " + message);
    }

    /// The calls since the last look, and forgets them.
    std::vector<std::string> takeCalls() { return std::exchange(m_calls, {}); }

    EN_GAME_NAME game = NO_GAME;
    EN_PACKAGE_NAME package = 0;
    int stage = 1;
    eBUILD_CATEGORY edition = eBUILD_CATEGORY::Standard;
    int pending = 0;
    /// The display language's texts by number; none unless a test gives them.
    std::map<int, std::string> texts;

private:
    void note(std::string call) { m_calls.push_back(std::move(call)); }
    std::vector<std::string> m_calls;
};

class DataTest : public testing::Test {
protected:
    DataTest() { setDataHost(&host); }
    ~DataTest() override {
        services.reset();
        setDataHost(nullptr);
    }

    /// Rows as lines; they are stored with CR-LF, as the packed tables are.
    void table(std::string_view name, std::initializer_list<std::string_view> lines, bool enciphered = false) const {
        writeTable(name, {lines.begin(), lines.end()}, enciphered);
    }
    void writeTable(std::string_view name, const std::vector<std::string>& lines, bool enciphered = false) const {
        std::string text;
        for (const std::string& line : lines) (text += line) += "\r\n";
        if (enciphered) CHMXMLEncryptHelper::_instance.encodeBuffer(text);
        folder.write(name, text);
    }
    void hiddenTable(std::string_view name, std::initializer_list<std::string_view> lines) const {
        table(name, lines, true);
    }
    /// Every game with 50 stages a package, 18 packages (DEZADIRI 9), all open from the start.
    void gameTable() const {
        std::vector<std::string> rows{"GameType,PackageCount,StageCount,UnlockLevel,UnlockCoin,PackageNameIndex"};
        for (int game = 0; game < kGameCount; ++game)
            rows.push_back(std::to_string(game) + (game == DEZADIRI ? ",9" : ",18") + ",50,0,0,");
        writeTable("data/GameInfoData.csv", rows);
    }

    /// As on a new installation.
    void forgetProfile() {
        services.reset();
        std::filesystem::remove_all(folder.path() / "profile");
    }

    /// A new run that loads the saved data as the start-up does.
    UserSaveData& loadSave() {
        start();
        UserSaveData* save = UserSaveData::getInstance();
        save->Get_UserGameData();
        return *save;
    }

    /// A new run of the game on the same profile.
    void start() {
        services.reset();
        services.emplace(ServiceOptions{.assetFolders = {folder.path()},
                                        .profile = folder.path() / "profile",
                                        .wallClock = [this] { return now; },
                                        .seed = 7});
    }

    TempFolder folder;
    RecordingDataHost host;
    std::time_t now = 1'767'225'600; // 2026-01-01 00:00 UTC
    std::optional<Services> services;
};

} // namespace lumidor
