#include "ui/UiFixture.h"

namespace lumidor {
namespace {

/// A screen whose class does not answer its slot's interface would make every forwarder to it do nothing, silently.
template <class Face>
void expectAnswersItsSlot(UIManager& popups, const char* name) {
    popups.createPopup(Face::kSlot);
    EXPECT_NE(popups.popup(Face::kSlot), nullptr) << name << " is made";
    EXPECT_NE(popups.popup<Face>(), nullptr) << name << " answers its own interface";
}

TEST_F(UiTest, EveryScreenThatTheGameAsksByItsOwnInterfaceAnswersIt) {
    startAndSettle();
    expectAnswersItsSlot<Hud>(popups(), "HUD");
    expectAnswersItsSlot<GameList>(popups(), "game list");
    expectAnswersItsSlot<ResultBoard>(popups(), "result screen");
    expectAnswersItsSlot<OptionsPanel>(popups(), "options");
    expectAnswersItsSlot<AccountPanel>(popups(), "account");
    expectAnswersItsSlot<PackageList>(popups(), "package list");
    expectAnswersItsSlot<CoinShop>(popups(), "shop");
    expectAnswersItsSlot<BlueBox>(popups(), "blue box");
    expectAnswersItsSlot<DailyMissions>(popups(), "daily missions");
    expectAnswersItsSlot<AlbumBook>(popups(), "album");
}

} // namespace
} // namespace lumidor
