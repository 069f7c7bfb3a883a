// The whole game with every text row the dialogs read, and what the tests of the dialogs look at from outside: the
// ask box, the white notice, the analytics events and the coins.
#pragma once

#include "support/ShippedTexts.h"
#include "ui/UiFixture.h"
#include "ui/dialog/UIAskBox.h"
#include "ui/dialog/UIWhitePopupBox.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "platform/Natives.h"

#include <array>
#include <string_view>

namespace lumidor {

class DialogTest : public UiTest {
protected:
    DialogTest() {
        // Each row reads "text N", so a test sees which row a label shows; a few carry placeholders, among them the
        // forms of an event's time left.
        assets.write("Language/Language_en.csv", standInTexts({{38, "Ends in %s"},
                                                               {249, "Can't Connect"},
                                                               {749, "%dd:%dh"},
                                                               {750, "%dh:%dm"},
                                                               {751, "%dm:%ds"},
                                                               {752, "%ds"}}));
        runOptions.startTime = mondayMorning();
    }

    static UIAskBox* askBox() { return dynamic_cast<UIAskBox*>(popups().popup(Popup::AskBox)); }
    static UIWhitePopupBox* notice() { return dynamic_cast<UIWhitePopupBox*>(popups().popup(Popup::WhitePopupBox)); }

    /// The string arguments of each analytics event of that name sent since the last look.
    std::vector<std::vector<std::string>> events(std::string_view name) {
        std::vector<std::vector<std::string>> found;
        for (const HostCall& call : game->host().callsTo(host_method::FirebaseAnalyticsSendLog)) {
            std::vector<std::string> words;
            for (const HostValue& value : call.arguments)
                if (const auto* text = std::get_if<std::string>(&value)) words.push_back(*text);
            if (!words.empty() && words.front() == name) found.push_back(std::move(words));
        }
        return found;
    }

    std::size_t callsTo(const HostMethod& method) { return game->host().callsTo(method).size(); }

    /// A tap on a button as the player aims at it; fails when it is not on show.
    void press(const Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(visibleOnScreen(*button)) << "the button is not on show";
        tapOn(*button);
    }

    static bool visibleOnScreen(const Node& node) {
        for (const Node* at = &node; at; at = at->getParent())
            if (!at->isVisible()) return false;
        return true;
    }

    /// The typed elements of the box that are on show.
    static std::set<const Node*> shownElements() {
        std::set<const Node*> shown;
        for (const Node* element : askBox()->typedElements())
            if (element->isVisible()) shown.insert(element);
        return shown;
    }
};

} // namespace lumidor
