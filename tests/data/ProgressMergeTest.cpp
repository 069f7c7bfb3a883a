/*
 * Checks how progress coming from the cloud is merged into what a player already holds. The
 * fixture loads a UserSaveData; most tests then set live members such as m_nExp or m_cStageState,
 * pass a text to one of the cloud methods and compare the members, the strings in store() and the
 * calls that host recorded. A snapshot is usually either the 450 digits of one game or a combined
 * string of experience, '#', tiers, '^', album, '@' and fourteen blocks of 450 digits. Merging may
 * raise what is held but does not lower it.
 */
#include "DataFixture.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"

#include <gmock/gmock.h>

namespace lumidor {
namespace {

using testing::ElementsAre;

class ProgressMergeTest : public DataTest {
protected:
    ProgressMergeTest() {
        gameTable();
        // Album indices 1 and 4 get rows, so an update for 4 has an entry to land on while one for
        // 9 has none.
        table("data/AlbumData.csv", {"Index,SortIndex,OpenLevel,Name,OpenNeedCoin", "1,0,0,5,10#20", "4,1,0,6,30"});
        start();
        save = UserSaveData::getInstance();
        save->Get_UserGameData();
        // Loading can record host calls of its own; dropping them lets each test list just the
        // calls its merge makes.
        host.takeCalls();
    }

    /// Experience, tiers, album and the digits of every game, in the form the cloud holds.
    static std::string combined(std::string_view head, std::string_view digits) {
        std::string text(head);
        text += digits;
        // Zeros fill the digits up to 6300, fourteen games of 450, whatever the length of the
        // head. For "0001" that adds 6296 zeros.
        text.resize(text.size() + kGameCount * kProgressLength - digits.size(), '0');
        return text;
    }

    /// Every stored and held trace of progress, to tell whether a merge changed any.
    std::string earned() const {
        // Experience is taken from the live member beside the stored string, so a raise that has
        // not been saved yet still shows.
        std::string all = store().getString("AllDataSave") + std::to_string(save->m_nExp);
        for (int game = 0; game < kGameCount; ++game) all += save->progressString(game);
        return all;
    }

    UserSaveData* save = nullptr;
};

TEST_F(ProgressMergeTest, TheCombinedStringGathersEverything) {
    save->m_nExp = 1234;
    save->m_cMissionTier[2] = 7;
    GameData::getShareGameData()->fnAlbumDataUpdate(4, 2);
    // HONEYCELL fills the second block of the combined string although its key number is 3: the
    // blocks do not follow the key numbers.
    save->m_strGameData[HONEYCELL] = std::string(kProgressLength, '3');
    // Two digits are no full progress string, so this game goes in as 450 zeros and the "12" is
    // dropped.
    save->m_strGameData[HUE] = "12";
    save->Save_All_Data();

    // The 7 stands at index 2 of the 28 tiers. The album is a list of index!progress pairs joined
    // by '$', here 1 at 0 and 4 at 2.
    const std::string expected = "1234#0070000000000000000000000000^1!0$4!2@" + std::string(kProgressLength, '0') +
                                 std::string(kProgressLength, '3') + std::string(12 * kProgressLength, '0');
    EXPECT_EQ(store().getString("AllDataSave"), expected);
    EXPECT_EQ(save->m_strAllData, expected);
    // The string went in before the digits were written back.
    EXPECT_EQ(store().getString(progressKey(HONEYCELL)), std::string(kProgressLength, '0'));
}

// A cell holds two separate clears as bits 1 and 2, merged by OR: 1 with '2' gives 3, and 3 with
// '0' stays 3. A cloud digit above 3 counts as 1, so 2 with '7' gives 3. Characters that are no
// digits count as 0; '/' and ':' are the neighbours of '0' and '9' in ASCII.
TEST_F(ProgressMergeTest, ACellKeepsEveryClearOfEitherSide) {
    // Local digit, cloud character, merged digit.
    const std::vector<std::tuple<int, char, int>> cases{
        {0, '2', 2}, {1, '2', 3}, {2, '1', 3}, {3, '0', 3}, {0, '7', 1}, {2, '7', 3},
        {2, '0', 2}, {1, 'x', 1}, {3, '/', 3}, {0, ':', 0}, {0, '3', 3},
    };
    for (const bool single : {true, false}) {
        // The cells are set anew for each form, because the first pass leaves them merged and a
        // second merge that did nothing would pass unnoticed.
        for (std::size_t i = 0; i < cases.size(); ++i) save->m_cStageState[SLIDE][0][i] = std::get<0>(cases[i]);
        std::string digits(kProgressLength, '0');
        for (std::size_t i = 0; i < cases.size(); ++i) digits[i] = std::get<1>(cases[i]);
        // One game's digits go to the game passed in, while in the combined string the place
        // decides: SLIDE comes after four blocks, at digit 1800. Empty tiers and an empty album
        // are accepted.
        const std::string snapshot = single ? digits : combined("0#^@", std::string(4 * kProgressLength, '0') + digits);
        save->GetUserMapdata_from_Cloud(SLIDE, snapshot.c_str());
        for (std::size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ(save->stageState(SLIDE, 0, static_cast<int>(i) + 1), std::get<2>(cases[i]))
                << (single ? "single " : "combined ") << std::get<0>(cases[i]) << " + " << std::get<1>(cases[i]);
    }
}

// The key number belongs to the game and must stay as it is, since stored progress is found by it.
// The local and the snapshot prefix differ only in the case of the K.
TEST(ProgressKeys, NumberTheGamesInTheOrderTheyWereAdded) {
    // Game, local key, snapshot name.
    for (const auto& [game, key, snapshot] : {std::tuple{VUVERIDUR, "Brisko_0", "BrisKo_0"},
                                              {HONEYCELL, "Brisko_3", "BrisKo_3"},
                                              {ONELINE, "Brisko_1", "BrisKo_1"},
                                              {DEZADIRI, "Brisko_2", "BrisKo_2"},
                                              {SLIDE, "Brisko_4", "BrisKo_4"},
                                              {TANGRAM, "Brisko_13", "BrisKo_13"}}) {
        EXPECT_EQ(progressKey(game), key);
        EXPECT_EQ(snapshotName(game), snapshot);
        EXPECT_EQ(gameOfSnapshot(snapshot), game);
    }
    EXPECT_EQ(progressKey(NO_GAME), "Brisko_999");
    // A name has to match exactly: the local spelling, the number 14 past the last game, a missing
    // number, a foreign name and the padded "03" all give NO_GAME.
    for (const std::string_view other : {"Brisko_3", "BrisKo_14", "BrisKo_", "UserSaveData", "BrisKo_03"})
        EXPECT_EQ(gameOfSnapshot(other), NO_GAME) << other;
}

TEST_F(ProgressMergeTest, AOneGameSnapshotIsStoredAndLeadsToTheOthers) {
    std::string digits(kProgressLength, '0');
    // Index 60 is stage 11 of package 1, as 1 * 50 + 10 = 60 with packages and cells counted from
    // 0.
    digits[60] = '2';
    save->GetUserMapdata_from_Cloud(VUVERIDUR, digits.c_str());
    EXPECT_EQ(store().getString("Brisko_0")[60], '2');
    // VUVERIDUR has the first block, so its digit 60 stands 61 characters after the '@'.
    EXPECT_EQ(store().getString("AllDataSave").substr(store().getString("AllDataSave").find('@') + 61, 1), "2");
    EXPECT_THAT(host.takeCalls(), ElementsAre("load snapshots"));

    save->GetUserMapdata_from_Cloud(HONEYCELL, digits.c_str());
    EXPECT_EQ(save->stageState(HONEYCELL, 1, 11), 2);
    EXPECT_THAT(host.takeCalls(), ElementsAre("upload"));

    // The older form of seven packages a tab is widened first.
    const std::string old(kOldProgressLength, '1');
    save->GetUserMapdata_from_Cloud(PIPE, old.c_str());
    // Old packages 0 to 4 keep their place, 5 moves to 6 and 6 to 8, which leaves 5 and 7 empty.
    EXPECT_EQ(save->stageState(PIPE, 4, 50), 1);
    EXPECT_EQ(save->stageState(PIPE, 5, 1), 0);
    EXPECT_EQ(save->stageState(PIPE, 8, 1), 1);
    EXPECT_THAT(host.takeCalls(), ElementsAre());
}

TEST_F(ProgressMergeTest, ACombinedSnapshotRaisesExperienceTiersAndAlbum) {
    save->m_nExp = 800;
    save->m_cMissionTier[0] = 5;
    std::string tiers(28, '0');
    // Cloud tiers '3', '4' and '~' meet 5, 0 and 0: the higher value stays and a character that is
    // no digit counts as 0, which gives 5, 4, 0.
    tiers[0] = '3';
    tiers[1] = '4';
    tiers[2] = '~';
    // Entry 9 has no album row; it is passed over and the digits behind it are still merged.
    const std::string snapshot = combined("500#" + tiers + "^4!3$9!9@", "0001");
    save->GetUserMapdata_from_Cloud(VUVERIDUR, snapshot.c_str());

    EXPECT_EQ(save->m_nExp, 800);
    EXPECT_THAT(std::vector<int>(save->m_cMissionTier.begin(), save->m_cMissionTier.begin() + 3), ElementsAre(5, 4, 0));
    EXPECT_EQ(store().getString("MissionData").substr(0, 3), "540");
    EXPECT_EQ(GameData::getShareGameData()->fnGetAlbumDataList()[1].m_nProgress, 3);
    EXPECT_EQ(save->stageState(VUVERIDUR, 0, 4), 1);
    EXPECT_EQ(store().getString("Brisko_0")[3], '1');
    EXPECT_THAT(host.takeCalls(), ElementsAre("upload"));

    // Nothing follows the '@' here, yet the experience is taken, as 500 is more than 300.
    save->m_nExp = 300;
    save->GetUserMapdata_from_Cloud(VUVERIDUR, "500#0000000000000000000000000000^@");
    EXPECT_EQ(save->m_nExp, 500);
    EXPECT_THAT(host.takeCalls(), ElementsAre("upload"));
}

TEST_F(ProgressMergeTest, BrokenSnapshotsChangeNothingEarned) {
    save->m_nExp = 900;
    // The cells run through 0, 1, 2 and 3, so losing or adding either clear would show.
    for (int cell = 0; cell < 50; ++cell) save->m_cStageState[UNBLOCK][2][cell] = static_cast<signed char>(cell % 4);
    save->Save_All_Data(); // The second save takes the digits into the combined string.
    save->Save_All_Data();
    // Taken after both saves: with one save the stored string would still lack these digits, and a
    // merge that merely saved again would look like a change.
    const std::string before = earned();

    // The head is 33 characters long, so the whole text has 6333. The first two broken texts keep
    // this head and are wrong in length alone.
    const std::string valid = combined("10#0000000000000000000000000000^@", "");
    std::vector<std::string> broken{
        valid.substr(0, 5000),                // cut short
        valid + std::string(3000, '0'),       // too long
        std::string(449, '0'),                // one game, one digit short
        std::string(4000, 'z'),               // no form at all
        "12#xx^" + std::string(3000, '\xff'), // tiers and digits of garbage
        std::string(kProgressLength, '\x01'), // one game of control characters
    };
    for (const std::string& snapshot : broken) {
        save->GetUserMapdata_from_Cloud(UNBLOCK, snapshot.c_str());
        // EXPECT_TRUE reports just the start of the snapshot, where EXPECT_EQ would print two
        // strings of thousands of digits.
        EXPECT_TRUE(earned() == before) << snapshot.substr(0, 20);
    }
    save->GetUserMapdata_from_Cloud(UNBLOCK, nullptr);
    save->GetUserMapdata_from_Cloud(UNBLOCK, "123");
    EXPECT_TRUE(earned() == before);
}

TEST_F(ProgressMergeTest, ShortSnapshotsStillUploadWhatIsHere) {
    save->GetUserMapdata_from_Cloud(HUE, nullptr);
    EXPECT_THAT(host.takeCalls(), ElementsAre());
    // Nine characters are too few for any form and bring no progress, but unlike a null pointer
    // they still lead to an upload.
    save->GetUserMapdata_from_Cloud(HUE, "123456789");
    EXPECT_THAT(host.takeCalls(), ElementsAre("upload"));
}

TEST_F(ProgressMergeTest, TheUserAndMissionRecordsOnlyRaise) {
    save->m_nExp = 40;
    save->m_nCoin = 7;
    // The first figure is the experience; the coins stay at 7 whatever the figures behind it say.
    save->GetUserUserdata_from_Cloud("100#50#1#");
    EXPECT_EQ(save->m_nExp, 100);
    EXPECT_EQ(save->m_nCoin, 7);
    save->GetUserUserdata_from_Cloud("20#");
    EXPECT_EQ(save->m_nExp, 100);
    // A figure past any level, even past what an int holds, leaves room for the gains still to come.
    save->GetUserUserdata_from_Cloud("99999999999999#");
    EXPECT_EQ(save->m_nExp, kMostExperience);
    // Experience goes back below the cap, or the next check would hold without a merge. 2147483647
    // still fits an int, so it is the cap that lowers it, not the conversion.
    save->m_nExp = 100;
    save->GetUserMapdata_from_Cloud(HUE, combined("2147483647#0^@", "").c_str());
    EXPECT_EQ(save->m_nExp, kMostExperience);

    save->m_cMissionTier[4] = 2;
    // Tiers merge place by place: 'x' counts as 0, and the 2 held at index 4 outlasts the cloud's
    // 0.
    save->get_MissionData_for_cloud("36x0077");
    EXPECT_THAT(std::vector<int>(save->m_cMissionTier.begin(), save->m_cMissionTier.begin() + 7),
                ElementsAre(3, 6, 0, 0, 2, 7, 7));
    EXPECT_EQ(store().getString("MissionData").substr(0, 7), "3600277");
}

} // namespace
} // namespace lumidor
