// The consent popup for the terms of service and the privacy policy: a box to tick and a page to read for each,
// and agree, which needs both boxes ticked, or decline, which ends the game.
#pragma once

#include "core/UIBase.h"
#include "engine/widget/Widget.h"

namespace lumidor {

class Button;
class Label;
class Sprite;

class UITermsOfUse final : public UIBase {
public:
    /// One document's row; exactly one of its two boxes shows.
    struct tagUISlot {
        Button* ticked = nullptr;
        Button* empty = nullptr;
        Button* more = nullptr;
        Label* label = nullptr;
        Label* moreCaption = nullptr;

        tagUISlot() = default;
        tagUISlot(const tagUISlot&) = delete;
        tagUISlot& operator=(const tagUISlot&) = delete;
        ~tagUISlot();
        /// Takes each element off its parent and forgets it.
        void release();
        bool isEmpty() const;
    };

    ~UITermsOfUse() override;

    void initUI() override;
    /// Both boxes empty again and agree greyed.
    void UIShow() override;

    void CBTermsOfServiceBtn(TouchEventType type) { untick(m_terms, type); }
    void CBPrivacyPolicyBtn(TouchEventType type) { untick(m_privacy, type); }
    void CBTermsOfServiceBtnUnActivity(TouchEventType type) { tick(m_terms, type); }
    void CBPrivacyPolicyBtnUnActivity(TouchEventType type) { tick(m_privacy, type); }
    void CBTermsOfServiceMoreBtn(TouchEventType type);
    void CBPrivacyPolicyMoreBtn(TouchEventType type);
    void CBAgreeBtn(TouchEventType type);
    void CBDisAgreeBtn(TouchEventType type);

    const tagUISlot& termsRow() const { return m_terms; }
    const tagUISlot& privacyRow() const { return m_privacy; }
    Sprite* agreeImage() const { return m_pAgreeImage; }
    Button* agreeButton() const { return m_pAgree; }
    Button* disagreeButton() const { return m_pDisagree; }

private:
    /// Which document a row stands for.
    enum class Document { Terms, Privacy };

    void makeRow(tagUISlot& row, Document document, float y);
    void tick(tagUISlot& row, TouchEventType type);
    void untick(tagUISlot& row, TouchEventType type);
    void showBox(tagUISlot& row, bool ticked);
    void paintAgreeCaption(bool ready);
    void fnAgreeGate();
    static void openPage(Document document);

    Sprite* m_pLoading = nullptr;
    Sprite* m_pDimmer = nullptr;
    Sprite* m_pBoard = nullptr;
    Label* m_pTitle = nullptr;
    tagUISlot m_terms;
    tagUISlot m_privacy;
    Sprite* m_pAgreeImage = nullptr;
    Button* m_pAgree = nullptr;
    Label* m_pAgreeCaption = nullptr;
    Button* m_pDisagree = nullptr;
    Label* m_pDisagreeCaption = nullptr;
};

} // namespace lumidor
