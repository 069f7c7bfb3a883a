/*
 * Ties games and popups to the code that builds them, as rows and creator functions in tables that
 * the rest of the game looks up. Nothing is built here: the tables receive rows and function
 * addresses, and a screen comes into being when its creator is called. Both functions run in the
 * application's constructor, ahead of the scene, because the game host copies the creators out of
 * the rows when it is constructed.
 */
#include "app/GameRegistry.h"

#include "core/UIManager.h"
#include "games/fit/cell/CellPieceGame.h"
#include "games/fit/tangram/TangramGamePlay.h"
#include "games/link/dezadiri/DezAdiriGameManager.h"
#include "games/link/vuveridur/GamePlay.h"
#include "games/path/fillonline/FillOneLineGamePlay.h"
#include "games/path/mazedash/MazeDashGamePlay.h"
#include "games/path/oneline/GamePlayOneLine.h"
#include "games/path/rollersplat/RollerSplatGamePlay.h"
#include "games/rearrange/hue/HueGamePlay.h"
#include "games/rearrange/pipe/PipeGamePlay.h"
#include "games/rearrange/slide/SlideGamePlay.h"
#include "games/rearrange/unblock/UnblockGamePlay.h"
#include "games/rearrange/uncross/UnCrossGamePlay.h"
#include "ui/dialog/UIAskBox.h"
#include "ui/dialog/UIBluePopupBox.h"
#include "ui/dialog/UIMessageBox.h"
#include "ui/dialog/UIMoreGame.h"
#include "ui/dialog/UISkinChange.h"
#include "ui/dialog/UIThemeChange.h"
#include "ui/dialog/UIWhitePopupBox.h"
#include "ui/meta/UIAlbum.h"
#include "ui/meta/UIDailyMission.h"
#include "ui/meta/UILanguageChange.h"
#include "ui/meta/UIMission.h"
#include "ui/meta/UIPopup_Google.h"
#include "ui/meta/UIPopup_GoogleSignIn.h"
#include "ui/meta/UIPopup_Option.h"
#include "ui/meta/UIPopup_Shop.h"
#include "ui/result/UIEffect_GiftAd.h"
#include "ui/result/UIEffect_GiftBox.h"
#include "ui/result/UIEffect_PackClear.h"
#include "ui/result/UIExperience.h"
#include "ui/result/UIGameResult.h"
#include "ui/result/UIGameResultGift.h"
#include "ui/result/UILevelUpReward.h"
#include "ui/select/UIGameSelect.h"
#include "ui/select/UIMainHud.h"
#include "ui/select/UISelectPackage.h"
#include "ui/select/UISelectStage.h"
#include "ui/select/UITutorial.h"

namespace lumidor {
namespace {

// Each instantiation is a plain function of one common signature, so its address fits the popup
// table whatever the screen's class. Screen must derive from UIBase and be default-constructible,
// and since the caller deletes it through UIBase, that base needs a virtual destructor.
template <class Screen>
std::unique_ptr<UIBase> make() {
    return std::make_unique<Screen>();
}

} // namespace

// Walks a list of row addresses, so no row is copied on the way. A new game needs its row added
// here; GameBase copies each create function once, so a row registered after the host exists would
// not reach it.
void registerGames() {
    for (const GameRow* row :
         {&kVuveridurRow, &kHoneycellRow, &kOneLineRow, &kDezAdiriRow, &kSlideRow, &kSquareRow, &kFillOneLineRow,
          &kPipeRow, &kUnblockRow, &kMazeDashRow, &kHueRow, &kUnCrossRow, &kRollerSplatRow, &kTangramRow})
        registerGameRow(*row);
}

// A new popup needs its enum value paired with its class here, or this function gives the table no
// creator for it.
void registerPopups() {
    using P = Popup;
    // The named list keeps its backing array alive until the function returns, so the loop reads
    // live entries.
    const std::initializer_list<std::pair<Popup, PopupCreator>> popups{
        {P::GameSelect, make<UIGameSelect>},
        {P::SelectPackage, make<UISelectPackage>},
        {P::SelectStage, make<UISelectStage>},
        {P::MainHud, make<UIMainHud>},
        {P::EffectGiftAd, make<UIEffect_GiftAd>},
        {P::EffectGiftBox, make<UIEffect_GiftBox>},
        {P::EffectPackClear, make<UIEffect_PackClear>},
        {P::GameResult, make<UIGameResult>},
        {P::PopupOption, make<UIPopup_Option>},
        {P::PopupGoogle, make<UIPopup_Google>},
        {P::PopupShop, make<UIPopup_Shop>},
        {P::PopupGoogleSignIn, make<UIPopup_GoogleSignIn>},
        {P::AskBox, make<UIAskBox>},
        {P::Tutorial, make<UITutorial>},
        {P::Mission, make<UIMission>},
        {P::LanguageChange, make<UILanguageChange>},
        {P::BluePopupBox, make<UIBluePopupBox>},
        {P::GameResultGift, make<UIGameResultGift>},
        {P::MessageBox, make<UIMessageBox>},
        {P::ThemeChange, make<UIThemeChange>},
        {P::MoreGame, make<UIMoreGame>},
        {P::DailyMission, make<UIDailyMission>},
        {P::LevelUpReward, make<UILevelUpReward>},
        {P::WhitePopupBox, make<UIWhitePopupBox>},
        {P::Album, make<UIAlbum>},
        {P::SkinChange, make<UISkinChange>},
        {P::Experience, make<UIExperience>},
    };
    for (const auto& [popup, create] : popups) registerPopup(popup, create);
}

} // namespace lumidor
