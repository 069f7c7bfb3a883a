// The ask box's review request: five stars, the survey of reasons after a low rating, and the thank-you box.
#include "core/GameManager.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "platform/GameJniHelper.h"
#include "platform/Host.h"
#include "platform/HostMethods.h"
#include "present/GameLabelMgr.h"
#include "ui/PopupKit.h"
#include "ui/dialog/UIAskBox.h"
#include "ui/dialog/UIAskBoxKit.h"

#include <initializer_list>

namespace lumidor {
namespace {

using namespace askbox;

// Stars sit at -200, -100, 0, 100 and 200 from the board's centre: the index minus 2, times this
// pitch.
constexpr float kStarPitch = 100;
constexpr float kStarsY = 30;
constexpr Vec2 kLaterAt{0, -225};
constexpr Vec2 kQuestionAt{0, 190};
constexpr Vec2 kHeadingAt{0, 230};
// Runs parallel to kReasonTexts and kReasonValues: entry i of all three belongs to the same survey
// line, so an insertion or a swap must be made in each of them.
constexpr std::array<float, UIAskBox::kReasons> kReasonY{120, 30, -60, -150, -240};
constexpr Vec2 kReasonLineAt{0, -60};
// A point for gridPoint, unlike the other places here, which are offsets from the board's centre.
constexpr Vec2 kReviewLogoOnGrid{240, 440};
constexpr float kReviewTextSize = 33;
constexpr float kLaterSize = 34;
constexpr int kStarZ = 4;
// One above kStarZ, so a lit star covers the unlit button at the same spot.
constexpr int kLitStarZ = 5;
constexpr int kReasonZ = 10;
/// The later button comes only after a while, so that a rating is the first thing offered.
constexpr float kLaterWait = 3;
/// Five lit stars stay on show a moment before the box goes.
constexpr float kFiveStarsHold = 0.5F;

constexpr int kReviewTitle = 45;
constexpr int kReviewBody = 46;
constexpr int kThanksTitle = 47;
constexpr int kThanksBody = 48;
constexpr int kReasonsBody = 49;
constexpr int kReasonsTitle = 53;
constexpr int kReviewNotNow = 184;
constexpr int kReviewGo = 185;
constexpr int kQuestionText = 218;
constexpr int kLaterText = 219;
constexpr int kHeadingText = 221;
constexpr std::array<int, UIAskBox::kReasons> kReasonTexts{222, 223, 224, 230, 231};
// Sent to analytics as they stand and never shown to the player; changing one splits its count in
// the reports.
constexpr std::array<const char*, UIAskBox::kReasons> kReasonValues{"AD", "Easy", "Hard", "boring", "Coin"};

void storeReviewed() {
    store().setBool("IsShowReview", true);
    store().commit();
}

} // namespace

// Builds the rating and the survey together on the one board and leaves both hidden. Later calls
// only switch between them through setting_NewReview_UI_visible, so nothing is created again when
// the box changes type.
void UIAskBox::buildReview() {
    Sprite& board = *m_pBoard;
    const Vec2 c = board.getContentSize().centre();
    const GameButtonMgr& buttons = *GameButtonMgr::getShareGameButtonMgr();
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    const auto listen = [this](Button& button) {
        button.setPressedActionEnabled(true);
        button.addTouchEventListener([this](Button& sender, TouchEventType event) {
            if (event == TouchEventType::Ended) touchEvent(sender);
        });
    };
    for (std::size_t i = 0; i < kStars; ++i) {
        const Vec2 at = c + Vec2{kStarPitch * (static_cast<float>(i) - 2), kStarsY};
        // A star without a picture is not added and its entry in m_aStars is left as it was, which
        // is why the loops over the stars test each pointer.
        if (auto star = buttons.fnCreateBtn("ui/review_star_off.png", "ui/review_star_off.png");
            star->getNormalImage()) {
            star->setPosition(at);
            listen(*star);
            m_aStars[i] = board.addChild(std::move(star), kStarZ);
        }
        m_aLitStars[i] = addImage(board, "ui/review_star_on.png", false, at, kLitStarZ);
    }
    if (auto later = buttons.fnCreateBtn("ui/btn_review_a0001.png", "ui/btn_review_a0002.png")) {
        later->setPosition(c + kLaterAt);
        auto caption = labels.fnLabelCreate(uiText(kLaterText), "bold", kLaterSize);
        labels.fnColorChange(caption.get());
        later->setTitleLabel(std::move(caption));
        listen(*later);
        m_pLater = board.addChild(std::move(later), kStarZ);
    }
    m_pQuestion = addLabel(board, uiText(kQuestionText), "bold", kReviewTextSize, c + kQuestionAt, kStarZ);
    m_pReasonsHeading = addLabel(board, uiText(kHeadingText), "bold", kReviewTextSize, c + kHeadingAt, kStarZ);
    for (std::size_t i = 0; i < kReasons; ++i) {
        auto reason = std::make_unique<Button>();
        reason->setTitleLabel(labels.fnLabelCreate(uiText(kReasonTexts[i]), "bold", kReviewTextSize));
        reason->setPosition(c + Vec2{0, kReasonY[i]});
        // Reasons are numbered from 1 for Textbutton_control, and the number is captured by value
        // because the loop variable is gone by the time of a touch.
        const int number = static_cast<int>(i) + 1;
        reason->addTouchEventListener([this, number](Button&, TouchEventType event) {
            if (event == TouchEventType::Ended) Textbutton_control(number);
        });
        m_aReasons[i] = board.addChild(std::make_unique<Menu>(), kReasonZ)->addChild(std::move(reason));
    }
    m_pReasonLine = addImage(board, "ui/review_line.png", false, c + kReasonLineAt, kLitStarZ);
    setting_NewReview_UI_visible(false, false);
}

// With show and reasons as (true, false) the stars and the question appear, with (true, true) the
// survey does, and with show false neither, whatever reasons says.
void UIAskBox::setting_NewReview_UI_visible(bool show, bool reasons) {
    const bool rating = show && !reasons;
    const bool survey = show && reasons;
    for (std::size_t i = 0; i < kStars; ++i) {
        setShown(m_aStars[i], rating);
        // Lit stars go dark on each call, so a rating left half made never shows when the box
        // returns.
        setShown(m_aLitStars[i], false);
        setShown(m_aReasons[i], survey);
    }
    setShown(m_pQuestion, rating);
    setShown(m_pReasonsHeading, survey);
    setShown(m_pReasonLine, survey);
    if (!m_pLater) return;
    // Stops a reveal still waiting from an earlier call; otherwise the button could appear over
    // the survey up to three seconds later.
    m_pLater->stopAllActions();
    m_pLater->setVisible(false);
    if (rating) m_pLater->runAction(sequence(delay(kLaterWait), lumidor::show()));
}

void UIAskBox::setting_AskBox_Review_First() {
    beginType(kReviewFirst, kReviewTitle, false);
    setText(m_pBody, uiText(kReviewBody));
    // The logo is a child of the board, so the grid point has to be turned into the board's own
    // coordinates first.
    if (m_pTitleLogo) m_pTitleLogo->setPosition(m_pBoard->convertToNodeSpace(gridPoint(kReviewLogoOnGrid)));
    setting_NewReview_UI_visible(true, false);
}

void UIAskBox::setting_AskBox_Review_No() {
    beginType(kReviewNo, kReasonsTitle, false);
    setText(m_pBody, uiText(kReasonsBody));
    setting_NewReview_UI_visible(true, true);
}

void UIAskBox::setting_AskBox_Review_Ok() {
    beginType(kReviewOk, kThanksTitle, false);
    setShown(m_pStarArt, true);
    showYesNo(kReviewGo, kReviewNotNow, kThanksBody);
}

// Handles the stars and the later button alike. Tapping the fourth star lights stars one to four,
// stops there with a rating of 4, and so opens the survey; only a tap on the fifth goes on to the
// host's review call.
void UIAskBox::touchEvent(const Button& sender) {
    if (&sender == m_pLater) {
        if (m_pLater->isVisible()) Delay_Invisible();
        return;
    }
    int rating = 0;
    for (std::size_t i = 0; i < kStars && rating == 0; ++i) {
        setShown(m_aLitStars[i], true);
        if (&sender == m_aStars[i] && sender.isVisible()) rating = static_cast<int>(i) + 1;
    }
    if (rating == 0) return;
    if (rating < kStars) {
        setting_AskBox_Review_No();
        return;
    }
    // Stored before the host is called, so the mark is on record whatever callHost returns. If it
    // returns false the box stays open.
    storeReviewed();
    logInfo("menuCloseCallback_Rate Call");
    if (!callHost(host_method::GoReview)) return;
    if (GameManager* manager = GameManager::_sm_SharedGameManager) manager->setIsShowReview(true);
    // The stars stop taking taps while the lit row is held, so a second tap cannot ask the host
    // again. Delay_Invisible turns them back on.
    for (Button* star : m_aStars)
        if (star) star->setEnabled(false);
    runAction(sequence(delay(kFiveStarsHold), call([this] { Delay_Invisible(); })));
}

// Shared by the later button and the five-star path. The box is hidden and not destroyed, so the
// stars must be enabled again here for its next showing.
void UIAskBox::Delay_Invisible() {
    for (Button* star : m_aStars)
        if (star) star->setEnabled(true);
    setVisible(false);
}

// Takes 1 to 5 and ignores anything else; reason 2, for example, reads index 1 and reports "Easy".
// A reason that was not built or is not on show is ignored too.
void UIAskBox::Textbutton_control(int reason) {
    if (reason < 1 || reason > kReasons) return;
    const auto index = static_cast<std::size_t>(reason - 1);
    if (!m_aReasons[index] || !m_aReasons[index]->isVisible()) return;
    setVisible(false);
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog("Review_Event", "Review_Rate",
                                                                      kReasonValues[index]);
    if (GameManager* manager = GameManager::_sm_SharedGameManager) manager->setIsShowReview(true);
    storeReviewed();
}

} // namespace lumidor
