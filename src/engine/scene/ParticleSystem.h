// A node that emits small fading pictures, described in code or by a property list.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <map>
#include <optional>
#include <random>

namespace lumidor {

/// In a particle file each field is the key of the same name; see ParticleCache for the few that differ.
struct ParticleSettings {
    /// Each particle draws a value within the variance on either side.
    struct Range {
        float value = 0;
        float variance = 0;
    };

    SpriteFrame frame;
    /// They are emitted at the rate that keeps this many alive.
    int maxParticles = 50;
    /// Seconds of emission; negative never ends.
    float duration = -1;
    Range life{1, 0};
    Range x;
    Range y;
    /// Degrees anticlockwise from the right.
    Range angle{90, 180};
    Range speed;
    Range startSize{16, 0};
    /// Negative keeps the size.
    Range endSize{-1, 0};
    /// Degrees a second.
    Range spin;
    Vec2 gravity;
    Rgba startColor = kWhite;
    Rgba endColor{kWhite, 0};
    BlendMode blend = BlendMode::Normal;

    /// An endless ball of light.
    static ParticleSettings sun(const SpriteFrame& frame);
};

/// Particles stay where they were born when the system moves.
class ParticleSystem final : public Node {
public:
    explicit ParticleSystem(ParticleSettings settings);

    /// Null for a missing file or texture.
    static std::unique_ptr<ParticleSystem> create(const std::string& plist);

    /// Changes apply to the particles still to come.
    ParticleSettings& settings() { return m_settings; }
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }

protected:
    void draw(Canvas& canvas) override;

private:
    struct Particle {
        Vec2 birthplace; ///< Of the system, in world space.
        Vec2 offset;
        Vec2 velocity;
        float age;
        float life;
        float startSize;
        float endSize;
        float spin;
    };

    void update(float dt);
    void emit();
    float pick(ParticleSettings::Range range);

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    std::minstd_rand m_random;
    float m_elapsed = 0;
    float m_due = 0;
    bool m_autoRemove = false;
};

/// The particle files read so far. A range "life" has the keys "life" and "lifeVariance"; gravity is "gravityX" and
/// "gravityY"; colours are "#rrggbb" with "startOpacity" and "endOpacity" from 0 to 1; "additive" is true or false;
/// "texture" names an image in the file's own folder.
class ParticleCache {
public:
    const std::optional<ParticleSettings>& settingsOf(const std::string& plist);
    void clear() { m_settings.clear(); }

private:
    std::map<std::string, std::optional<ParticleSettings>> m_settings;
};

} // namespace lumidor
