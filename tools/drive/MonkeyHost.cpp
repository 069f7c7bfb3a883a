/*
 * Sends the game one random message or state change from its host: playHostAnswer picks an entry
 * of kAnswers, which sets fields of the host, calls a native by name with arguments from the small
 * tables, or does both, and returns words for the monkey's report of the event. All chance comes
 * from the Dice passed in, so a change to a table's size or to the number or order of draws
 * changes what an existing seed plays.
 */
#include "drive/MonkeyHost.h"

#include "data/UserSaveData.h"
#include "platform/Natives.h"

#include <fmt/format.h>

#include <array>
#include <functional>

namespace lumidor {
namespace {

// A few of every kind a host could send: the well-formed, the empty, the null and the garbled.
const HostValue kNull;
// The bytes ff and fe never occur in valid UTF-8. These tables copy kNull, so it has to stay above
// them: objects in one file are initialised from the top down.
const std::array<HostValue, 6> kTexts{"", kNull, "Test", "1.0", "#", "\xff\xfe garbled \x01"};
const std::array<HostValue, 5> kCountries{"US", "KR", "", kNull, "u"};
const std::array<HostValue, 8> kLanguages{"en", "ko", "ja", "zh", "xx", "EN", "pt-BR", kNull};
const std::array<HostValue, 6> kConfigs{
    "", "0#0#0#0#0#0#0#0#0#0#0#0#0#0", "1#1#1#1#1#1#1#1#1#1#1#1#1#1", "#-1#x#", "1", kNull};
const std::array<HostValue, 5> kCoolTimes{"0", "30", "-5", "abc", kNull};
const std::array<HostValue, 5> kAchievementIds{"", "#", "CgkI0#CgkI1#", "no such#", kNull};
// 0 stands twice and so comes up in 2 of 7 draws.
const std::array<int, 7> kRewardTypes{0, 0, 1, 2, 4, 5, -1};
constexpr int kProgressFrames = 30;
constexpr std::size_t kLongestJunk = 2000;

std::string call(std::string_view name, std::vector<HostValue> arguments = {}) {
    // The text is built first, because the next line moves the arguments away.
    std::string text = HostCall{std::string(name), arguments}.text();
    callNative(name, std::move(arguments));
    return text;
}

/// A progress string of random digits, some of them no digit at all.
std::string randomDigits(Dice& dice, std::size_t length) {
    // Zeros take 7 of the 19 places, so they come up far more often than any other character.
    constexpr std::string_view kCharacters = "0000000123456789x#-";
    std::string text(length, '0');
    for (char& c : text) c = kCharacters[dice.below(kCharacters.size())];
    return text;
}

/// What a cloud snapshot may hold: the device's own progress, more or less of it, or nonsense.
HostValue snapshotData(Dice& dice, const std::string& name, int game) {
    // Cases 1 and 2 differ in length: the first has exactly the length of real progress, the
    // second anything from 0 to 1999 characters.
    switch (dice.below(6)) {
    case 0: return store().getString(progressKey(game));
    case 1: return randomDigits(dice, kProgressLength);
    case 2: return randomDigits(dice, dice.below(kLongestJunk));
    case 3: return name == "UserSaveData" ? "-99999#-5#-1#" : "";
    case 4: return fmt::format("{}#{}#{}#", dice.below(100000), dice.below(100), dice.below(100));
    default: return kNull;
    }
}

std::string snapshot(Dice& dice) {
    const int game = static_cast<int>(dice.below(kGameCount));
    const std::array<std::string, 5> names{snapshotName(game), "UserData1", "UserSaveData", "UserMissionData", "Other"};
    // A reference into names, which therefore has to live until the call is made.
    const std::string& name = dice.pick(std::span<const std::string>(names));
    // The game drawn above is passed on as well, so under that game's own snapshot name case 0
    // delivers matching progress.
    return call("ReciveSaveGameVer2", {name, snapshotData(dice, name, game)});
}

template <class T, std::size_t N>
HostValue any(Dice& dice, const std::array<T, N>& choices) {
    return dice.pick(std::span<const T>(choices));
}

using Answer = std::function<std::string(HeadlessGame&, Dice&)>;

// The size must match the number of entries: a place left over would hold an empty function, which
// throws when it is picked. The snapshot entry is listed twice to double its chance to 2 in 18.
const std::array<Answer, 18> kAnswers{
    [](HeadlessGame&, Dice& dice) { return call("RewardTypeCall", {dice.pick(std::span<const int>(kRewardTypes))}); },
    [](HeadlessGame& game, Dice& dice) {
        // Each is true in 2 of 3 draws, independently, so a video is both ready and finishing in 4
        // of 9.
        game.host().videoReady = !dice.oneIn(3);
        game.host().videoFinishes = !dice.oneIn(3);
        return fmt::format("videos ready {}, finishing {}", game.host().videoReady, game.host().videoFinishes);
    },
    [](HeadlessGame& game, Dice&) {
        // Set before the call, so that the host already agrees with the message if it is asked
        // during it.
        game.host().signedIn = true;
        return call("GoogleConnectedCall");
    },
    [](HeadlessGame& game, Dice&) {
        game.host().signedIn = false;
        return call("GoogleDisConnectedCall");
    },
    [](HeadlessGame& game, Dice&) {
        game.host().network = !game.host().network;
        return fmt::format("network {}", game.host().network ? "on" : "off");
    },
    [](HeadlessGame&, Dice&) { return call("ResumeAdsLock"); },
    [](HeadlessGame&, Dice&) { return call("fnResume"); },
    // The host's progress dialog always closes again; while it is up it holds the input.
    [](HeadlessGame& game, Dice& dice) {
        // Start and end belong to one answer, so no other event of the monkey falls between them.
        // With 0 frames drawn, the end follows at once.
        callNative("fnProgressStart");
        game.advance(static_cast<int>(dice.below(kProgressFrames)));
        return call("fnProgressEnd");
    },
    [](HeadlessGame&, Dice& dice) {
        // Elements of a braced list are evaluated from left to right, which keeps the two draws in
        // the same order with every compiler.
        return call("ReciveAdId", {any(dice, kTexts), any(dice, kTexts)});
    },
    [](HeadlessGame&, Dice& dice) {
        return call("ReciveAdIdforFirebase", {any(dice, kTexts), any(dice, kTexts)});
    },
    [](HeadlessGame&, Dice& dice) { return call("fnAchievementUnlock", {any(dice, kAchievementIds)}); },
    [](HeadlessGame&, Dice& dice) {
        return call("fnCurrentCountry", {any(dice, kCountries), any(dice, kLanguages)});
    },
    [](HeadlessGame&, Dice& dice) {
        return call("fnPuzzleGameData", {any(dice, kConfigs), any(dice, kCoolTimes)});
    },
    [](HeadlessGame&, Dice&) { return call("BackKeyCall"); },
    [](HeadlessGame&, Dice&) { return call("GetAllDataSize"); },
    [](HeadlessGame&, Dice& dice) { return call("ReciveSaveGame", {any(dice, kTexts)}); },
    [](HeadlessGame&, Dice& dice) { return snapshot(dice); },
    [](HeadlessGame&, Dice& dice) { return snapshot(dice); },
};

} // namespace

std::string playHostAnswer(HeadlessGame& game, Dice& dice) {
    // The first draw picks the answer, and the answer then makes its own draws from the same dice.
    return dice.pick(std::span<const Answer>(kAnswers))(game, dice);
}

} // namespace lumidor
