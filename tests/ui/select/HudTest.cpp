#include "core/CoreFixture.h"
#include "ui/select/UIMainHud.h"

namespace lumidor {
namespace {

class HudTest : public CoreTest {};

TEST_F(HudTest, IsMadeAtStartUp) {
    startAndSettle();
    EXPECT_NE(dynamic_cast<UIMainHud*>(popups().popup(Popup::MainHud)), nullptr);
}

} // namespace
} // namespace lumidor
