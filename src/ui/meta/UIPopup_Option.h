// The options popup: switches for sound and reminders, rows that open the language list, the skins and the account,
// and the support mail.
#pragma once

#include "core/Screens.h"
#include "core/UIBase.h"
#include "engine/widget/Widget.h"

#include <array>

namespace lumidor {

class Button;
class Label;
class MenuItem;
class ScrollView;
class Sprite;

/// What tapping a row does; each row carries its id.
enum class OptionRowId { Sound = 0, Push = 1, Language = 2, Support = 4, Account = 5, Skin = 6 };

class UIPopup_Option final : public UIBase, public OptionsPanel {
public:
    /// A switch row shows its main button while on and its off button while off, at the same place.
    struct tagROW {
        Button* main = nullptr;
        Button* off = nullptr;
    };
    static constexpr int kMaxRows = 6;

    ~UIPopup_Option() override;

    void initUI() override;
    void UIShow() override;
    void fnNoActionUIShow() override;

    void menuCloseCallback_Cancel();
    void CBOptionBtn(OptionRowId id, TouchEventType type);
    void Change_Btn_Sound(bool on) { showSwitch(kSoundRow, on); }
    void Change_Btn_Push(bool on) { showSwitch(kPushRow, on); }

    const tagROW& row(int position) const { return m_rows[static_cast<std::size_t>(position)]; }
    int rowCount() const { return m_nRows; }
    ScrollView* list() const { return m_pList; }
    MenuItem* closeItem() const { return m_pCloseItem; }
    Label* title() const { return m_pTitle; }

private:
    static constexpr int kSoundRow = 0;
    static constexpr int kPushRow = 1;

    void makeRow(int position, OptionRowId id, bool isSwitch, int text, const char* icon);
    void dressButton(Button& button, bool off, int text, const char* icon) const;
    void showSwitch(int position, bool on);
    bool switchOn(int position) const;
    void toggleSound();
    void togglePush();

    Sprite* m_pDimmer = nullptr;
    Label* m_pTitle = nullptr;
    std::array<tagROW, kMaxRows> m_rows{};
    int m_nRows = 0;
    ScrollView* m_pList = nullptr;
    MenuItem* m_pCloseItem = nullptr;
};

} // namespace lumidor
