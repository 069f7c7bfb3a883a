/*
 * Checks that an open message box keeps touches and keys from the scene behind it, and that boxes
 * are shown one at a time in the order asked for. A listening layer counts what gets through to
 * the scene.
 */
#include "Headless.h"
#include "engine/scene/Layer.h"

#include <gmock/gmock.h>

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Counts touches that begin and keys that are released, so a whole tap or key stroke adds one.
class Listener final : public Layer {
public:
    explicit Listener(int& heard) : m_heard(heard) { listenForInput(); }

    bool onTouchBegan(const Touch&) override { return ++m_heard, true; }
    void onKeyReleased(KeyCode) override { ++m_heard; }

private:
    int& m_heard;
};

class MessageBoxTest : public HeadlessTest {
protected:
    MessageBoxTest() { scene().addChild(std::make_unique<Listener>(heard)); }

    int heard = 0;
};

TEST_F(MessageBoxTest, TakesAllInputUntilATapAndTheNextOneWaitsItsTurn) {
    showMessageBox("The first.", "One");
    showMessageBox("The second.", "Two");
    EXPECT_THAT(messageBoxTexts(), ElementsAre("One", "The first.", "OK"));

    // A box closes when the finger lifts, wherever that is, and not when it goes down.
    fingerDown({100, 100});
    fingerMove({300, 300});
    EXPECT_THAT(messageBoxTexts(), ElementsAre("One", "The first.", "OK"));
    fingerUp({300, 300});
    EXPECT_THAT(messageBoxTexts(), ElementsAre("Two", "The second.", "OK"));
    engine().key(KeyCode::Back, true);
    engine().key(KeyCode::Back, false);
    EXPECT_THAT(messageBoxTexts(), IsEmpty());
    EXPECT_EQ(heard, 0);

    tap({100, 100});
    EXPECT_EQ(heard, 1);
}

// The box ignores a release whose press came before it opened, for a finger and for a key alike.
// The listener heard the first press, so heard must still be 1 after the tap that closes the box.
TEST_F(MessageBoxTest, AFingerAlreadyDownWhenItOpensDoesNotCloseItUnread) {
    fingerDown({100, 100});
    showMessageBox("Read me.", "Notice");
    fingerUp({100, 100});
    engine().key(KeyCode::Back, false);
    EXPECT_FALSE(messageBoxTexts().empty());
    tap({100, 100});
    EXPECT_THAT(messageBoxTexts(), IsEmpty());
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace lumidor
