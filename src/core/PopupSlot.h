// The slots of the popup manager: one per screen and popup.
#pragma once

namespace lumidor {

/// Every screen and popup, in the order of the manager's slots.
enum class Popup {
    GameSelect,
    SelectPackage,
    SelectStage,
    MainHud,
    EffectGiftAd,
    EffectGiftBox,
    EffectPackClear,
    GameResult,
    PopupOption,
    PopupGoogle,
    PopupShop,
    PopupGoogleSignIn,
    AskBox,
    TermsOfUse,
    Tutorial,
    Mission,
    LanguageChange,
    BluePopupBox,
    GameResultGift,
    MessageBox,
    ThemeChange,
    MoreGame,
    DailyMission,
    LevelUpReward,
    WhitePopupBox,
    Album,
    SkinChange,
    Experience,
    Count
};

constexpr int kPopupCount = static_cast<int>(Popup::Count);

} // namespace lumidor
