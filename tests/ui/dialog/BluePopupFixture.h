// The whole game headless with the texts of the dialogs, and doubles for the screens that the dialogs lead to.
#pragma once

#include "engine/scene/Label.h"
#include "engine/widget/Button.h"
#include "support/ShippedTexts.h"
#include "ui/UiFixture.h"
#include "ui/dialog/UIBluePopupBox.h"

namespace lumidor::bluebox {

/// The HUD's coin counter, which only counts the coins that fly to it.
class CoinCounter final : public TestHud {
public:
    void fnPlayCoinFly(const std::string& /*icon*/, int count, bool /*bonus*/, int /*extra*/) override {
        flown += count;
    }
    int flown = 0;
};

/// The shop, which offers free coins as it opens, as the real one does with its free-coin flag.
class ShopDouble final : public UIBase {
public:
    void UIShow() override {
        setVisible(true);
        ++shown;
        UIManager::_sm_SharedUIManager->fnBluePopupShow(eBLUE_FREE_COIN, "Free coin", "", kFreeCoins, false);
    }
    static constexpr int kFreeCoins = 25;
    int shown = 0;
};

/// The package list, which opens the pending package when it is paid for.
class PackageListDouble final : public UIBase, public PackageList {
public:
    void fnPackageTapInit() override {}
    bool fnPackageUnlockBuyCheck(bool paid) override {
        answers.push_back(paid);
        return paid;
    }
    std::vector<bool> answers;
};

/// A screen that only counts its showings, for testing the openers of screens apart from the screens.
class ScreenDouble final : public UIBase {
public:
    void UIShow() override {
        setVisible(true);
        ++shown;
    }
    int shown = 0;
};

class BlueDialogTest : public UiTest {
protected:
    BlueDialogTest() {
        const std::map<int, std::string_view> named{{2, "Yes"},
                                                    {3, "No"},
                                                    {82, "Notices"},
                                                    {173, "Locked"},
                                                    {174, "At level %d"},
                                                    {249, "Can't Connect"},
                                                    {250, "No videos"},
                                                    {251, "Wi-Fi Settings"},
                                                    {293, "OK"},
                                                    {388, "Collect"},
                                                    {390, "Mission Reward"},
                                                    {400, "Unlock"},
                                                    {412, "More Games"},
                                                    {413, "Take a Look"},
                                                    {419, "Themes"},
                                                    {420, "Classic"},
                                                    {421, "Winter"},
                                                    {422, "New Year"},
                                                    {446, "Bonus %d%%"},
                                                    {540, "Learn it first"},
                                                    {597, "Unlock"},
                                                    {599, "Skins"},
                                                    {616, "Change it in Options"},
                                                    {619, "Try a New Look"},
                                                    {620, "Night or Paper?"},
                                                    {630, "Night"},
                                                    {631, "Paper"}};
        assets.write("Language/Language_en.csv", standInTexts(named));
    }

    static UIBluePopupBox& blue() { return *dynamic_cast<UIBluePopupBox*>(popups().popup(Popup::BluePopupBox)); }

    template <class Double>
    static Double& attachDouble(Popup slot, bool hidden = true) {
        auto made = std::make_unique<Double>();
        Double& kept = *made;
        popups().attachPopup(slot, std::move(made));
        if (hidden) kept.setVisible(false);
        return kept;
    }

    /// The HUD replaced by a counter of the coins that fly to it.
    static CoinCounter& countFlights() { return attachDouble<CoinCounter>(Popup::MainHud, false); }

    std::size_t videosAsked() { return game->host().callsTo(host_method::ShowADs).size(); }
};

} // namespace lumidor::bluebox
