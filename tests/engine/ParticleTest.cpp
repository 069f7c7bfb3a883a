/*
 * Runs particle systems inside a real scene and judges them by particle count, child count, drawn
 * pixels and parsed settings. Time advances through run in steps of a sixtieth of a second, and
 * pixel checks read the picture taken by the last shoot.
 */
#include "RenderFixture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "support/LoggedLines.h"

namespace lumidor {
namespace {

class ParticleTest : public RenderTest {
protected:
    ParticleTest() { writeSolid("dot.png", {4, 4}, {kWhite, 255}); }

    void run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0F / 60) engine().update(1.0F / 60);
    }
};

TEST_F(ParticleTest, EmitsForItsDurationAndThenRemovesItself) {
    ParticleSettings settings{.frame = engine().textures().frameOfFile("dot.png"),
                              .maxParticles = 30,
                              .duration = 0.5F,
                              .life = {0.5F, 0},
                              .speed = {40, 0},
                              .startSize = {6, 0}};
    auto* system = scene().addChild(std::make_unique<ParticleSystem>(settings));
    system->setPosition({120, 160});
    system->setAutoRemoveOnFinish(true);
    run(0.4F);
    // At 0.4 s the system is still within its 0.5 s duration, and the first particles are within
    // their 0.5 s life.
    EXPECT_GT(system->getParticleCount(), 15);
    EXPECT_LE(system->getParticleCount(), 30);
    shoot();
    int lit = 0;
    for (float y = 100; y < 220; ++y)
        for (float x = 60; x < 180; ++x) lit += near(pixelAt({x, y}), kWhite, 40);
    EXPECT_GT(lit, 50);
    // Brings the total to about 1.9 s, well past duration plus life, 1.0 s. The system has removed
    // itself by then, so the check asks the scene and leaves the raw pointer alone.
    run(1.5F);
    EXPECT_EQ(scene().getChildrenCount(), 0);
}

TEST_F(ParticleTest, ParticlesStayWhereTheyWereBornWhenTheSystemMoves) {
    ParticleSettings settings{.frame = engine().textures().frameOfFile("dot.png"),
                              .maxParticles = 20,
                              .life = {2, 0},
                              .angle = {0, 0},
                              .startSize = {8, 0}};
    auto* system = scene().addChild(std::make_unique<ParticleSystem>(settings));
    system->setPosition({40, 160});
    run(0.5F);
    system->setPosition({200, 160});
    // Stops new births before the frame that shoot runs; otherwise fresh particles could light the
    // new position and hide whether the old ones had moved.
    system->settings().maxParticles = 0;
    shoot();
    EXPECT_PIXEL((Vec2{40, 160}), kWhite);
    EXPECT_PIXEL((Vec2{200, 160}), kBlack);
}

TEST_F(ParticleTest, ReadsAFileAndGivesNullForABrokenOne) {
    writeFile("fx/sparks.plist", R"(<plist><dict><key>texture</key><string>spark.png</string>
<key>maxParticles</key><integer>10</integer><key>startColor</key><string>#ff0000</string>
<key>additive</key><true/></dict></plist>)");
    writeSolid("fx/spark.png", {4, 4}, {kWhite, 255});
    writeFile("fx/broken.plist", "<plist><dict><key>texture</key><string>none.png</string></dict></plist>");
    // Listens before the first create, so the total of two lines also shows that the good file
    // logs nothing.
    const LoggedLines log;
    auto system = ParticleSystem::create("fx/sparks.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->settings().maxParticles, 10);
    EXPECT_EQ(system->settings().startColor, (Rgba{kRed, 255}));
    EXPECT_EQ(system->settings().blend, BlendMode::Add);
    EXPECT_EQ(ParticleSystem::create("fx/broken.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::create("fx/missing.plist"), nullptr);
    EXPECT_EQ(log.lines.size(), 2U);
}

} // namespace
} // namespace lumidor
