// A headless engine on a fixed step of 1/60 s with an injected clock and seed, for tests that draw nothing.
#pragma once

#include "engine/Director.h"
#include "engine/MessageBox.h"
#include "engine/desktop/SdlView.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumidor {

constexpr float kStep = 1.0F / 60;
constexpr PixelSize kPhoneScreen{720, 1280};

/// What the engine sent to the sound device.
struct PlayedSound {
    std::string file;
    float pitch = 0;
    float gain = 0;
};

class RecordingAudio final : public AudioOutput {
public:
    struct Record {
        std::vector<PlayedSound> played;
        std::vector<bool> pauses;
    };

    explicit RecordingAudio(Record& record) : m_record(record) {}

    void preload(const std::filesystem::path&) override {}
    void play(const std::filesystem::path& file, float pitch, float gain) override {
        m_record.played.push_back({file.filename().string(), pitch, gain});
    }
    void setPaused(bool paused) override { m_record.pauses.push_back(paused); }

private:
    Record& m_record;
};

/// The design space is the screen, so a design point is a pixel.
class HeadlessTest : public testing::Test {
protected:
    explicit HeadlessTest(std::filesystem::path profile = {}, std::uint32_t seed = 7)
        : m_director({{m_assets.path()}, std::move(profile), [] { return std::time_t{1'700'000'000}; }, seed}, m_view,
                     std::make_unique<RecordingAudio>(m_sound)) {
        m_director.setDesignResolution(
            {static_cast<float>(kPhoneScreen.width), static_cast<float>(kPhoneScreen.height)});
        auto scene = std::make_unique<Scene>();
        m_pScene = scene.get();
        m_director.runWithScene(std::move(scene));
    }

    void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) m_director.update(kStep);
    }
    /// As many whole frames as the seconds take.
    void wait(float seconds) { step(static_cast<int>(std::lround(seconds / kStep))); }

    void fingerDown(Vec2 point) { m_director.touch(TouchEventType::Began, point); }
    void fingerMove(Vec2 point) { m_director.touch(TouchEventType::Moved, point); }
    void fingerUp(Vec2 point) { m_director.touch(TouchEventType::Ended, point); }
    void tap(Vec2 point) {
        fingerDown(point);
        fingerUp(point);
    }
    /// From one point to another in even steps, one a frame.
    void drag(Vec2 from, Vec2 to, int frames) {
        fingerDown(from);
        for (int frame = 1; frame <= frames; ++frame) {
            step();
            fingerMove(mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
        fingerUp(to);
    }

    /// The heading, the message and the button's caption of the box on screen; empty when none is open.
    std::vector<std::string> messageBoxTexts() {
        std::vector<std::string> texts;
        if (Node* box = m_director.messageBox().current())
            for (Node* child : box->getChildren())
                if (const auto* label = dynamic_cast<const Label*>(child)) texts.push_back(label->getString());
        return texts;
    }

    Scene& scene() { return *m_pScene; }
    Director& engine() { return m_director; }
    const TempFolder& assets() const { return m_assets; }
    const RecordingAudio::Record& sound() const { return m_sound; }

private:
    TempFolder m_assets;
    OffscreenView m_view{kPhoneScreen};
    RecordingAudio::Record m_sound;
    Director m_director;
    Scene* m_pScene = nullptr;
};

} // namespace lumidor
