/*
 * Turns property lists into particle settings and runs the particles born from them. A cache reads
 * each list once, and every system works on its own copy of the result. A scheduled tick moves the
 * particles, drops the expired ones, emits those that are due and may then remove the node.
 * Drawing reads the same list and changes nothing in it, so ages and places advance only while the
 * tick runs.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Plist.h"

#include <cstdlib>

namespace lumidor {
namespace {

constexpr float kShortestLife = 0.01F;
constexpr float kMostParticles = 2000;

Rgba readColor(const Plist& file, const std::string& prefix, Rgba fallback) {
    // Without a leading # the fallback's colour stands, while the opacity is still read by its own
    // key.
    const std::string& hex = file[prefix + "Color"].text;
    const Rgb color = hex.starts_with('#') ? Rgb::fromHex(std::strtoul(hex.c_str() + 1, nullptr, 16)) : fallback.rgb();
    const float opacity = std::clamp(file.number(prefix + "Opacity", fallback.a / 255.0F), 0.0F, 1.0F);
    return {color, static_cast<std::uint8_t>(std::lround(opacity * 255))};
}

std::optional<ParticleSettings> readSettings(const std::string& plist) {
    const auto file = Plist::parse(files().read(plist));
    if (!file) {
        logError("missing particle file {}", plist);
        return std::nullopt;
    }

    ParticleSettings s;
    // The texture's name replaces the list's own file name in the path, so the image is looked up
    // beside the list.
    s.frame = director().textures().frameOfFile(std::filesystem::path(plist).replace_filename((*file)["texture"].text));
    if (!s.frame) return std::nullopt;

    const auto read = [&](const std::string& key, ParticleSettings::Range& range) {
        range = {file->number(key, range.value), file->number(key + "Variance", range.variance)};
    };
    read("life", s.life);
    read("x", s.x);
    read("y", s.y);
    read("angle", s.angle);
    read("speed", s.speed);
    read("startSize", s.startSize);
    read("endSize", s.endSize);
    read("spin", s.spin);
    s.maxParticles = static_cast<int>(std::clamp(file->number("maxParticles", s.maxParticles), 0.0F, kMostParticles));
    s.duration = file->number("duration", s.duration);
    s.gravity = {file->number("gravityX"), file->number("gravityY")};
    s.startColor = readColor(*file, "start", s.startColor);
    // The end falls back to the start's colour at zero opacity, so a list that names only a start
    // colour fades out.
    s.endColor = readColor(*file, "end", {s.startColor.rgb(), 0});
    s.blend = file->number("additive") != 0 ? BlendMode::Add : BlendMode::Normal;
    return s;
}

} // namespace

const std::optional<ParticleSettings>& ParticleCache::settingsOf(const std::string& plist) {
    // The empty entry goes in before the file is read, so a failed read is remembered too and is
    // not tried again until the cache is cleared.
    const auto [entry, firstUse] = m_settings.try_emplace(plist);
    if (firstUse) entry->second = readSettings(plist);
    return entry->second;
}

ParticleSettings ParticleSettings::sun(const SpriteFrame& frame) {
    return {.frame = frame,
            .maxParticles = 100,
            .life = {1, 0.4F},
            .speed = {24, 8},
            .startSize = {32, 8},
            .startColor = Rgb::fromHex(0xffb040),
            .endColor = kTransparent,
            .blend = BlendMode::Add};
}

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : m_settings(std::move(settings)), m_random(Services::current().random()()) {
    schedule("particles", [this](float dt) { update(dt); });
}

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& plist) {
    const auto& settings = director().particles().settingsOf(plist);
    // The settings are copied out of the cache, so changing them through settings() leaves later
    // systems from the same list as they were.
    return settings ? std::make_unique<ParticleSystem>(*settings) : nullptr;
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : m_particles) {
        particle.age += dt;
        particle.velocity += m_settings.gravity * dt;
        particle.offset += particle.velocity * dt;
    }
    // Dropping the expired before emitting frees their places for this frame's births, and leaves
    // drawing with ages below their lives.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Judged before the time is added, so even a duration of 0 emits during its first update.
    const bool emitting = m_settings.duration < 0 || m_elapsed <= m_settings.duration;
    m_elapsed += dt;
    // The fraction of a particle still owed carries over to the next frame. With 100 particles, a
    // life of 1 second and a frame of 0.02 seconds, 2 fall due.
    if (emitting) m_due += dt * m_settings.maxParticles / std::max(kShortestLife, m_settings.life.value);
    // What is due is paid off even when the system is full; otherwise the debt would pile up and
    // burst out once places came free.
    for (; m_due >= 1; m_due -= 1)
        if (getParticleCount() < m_settings.maxParticles) emit();

    // Comes last, after the loops over the particles. The node itself lives on until the end of
    // the frame, so its own tick may ask for this.
    if (m_autoRemove && !emitting && m_particles.empty()) removeFromParent();
}

void ParticleSystem::emit() {
    const ParticleSettings& s = m_settings;
    const Vec2 heading = Vec2::fromAngle(toRadians(pick(s.angle)));
    const float startSize = std::max(0.0F, pick(s.startSize));
    // Only the birthplace is fixed in world space. The offset and velocity stay in the system's
    // own directions, so turning or scaling the system also turns or scales the paths of living
    // particles.
    m_particles.push_back({.birthplace = convertToWorldSpace({}),
                           .offset = {pick(s.x), pick(s.y)},
                           .velocity = heading * pick(s.speed),
                           .age = 0,
                           .life = std::max(kShortestLife, pick(s.life)),
                           .startSize = startSize,
                           .endSize = s.endSize.value < 0 ? startSize : std::max(0.0F, pick(s.endSize)),
                           .spin = pick(s.spin)});
}

float ParticleSystem::pick(ParticleSettings::Range range) {
    // A value of 1 with a variance of 0.4 gives 0.6 to 1.4, evenly spread.
    return range.value + range.variance * std::uniform_real_distribution(-1.0F, 1.0F)(m_random);
}

void ParticleSystem::draw(Canvas& canvas) {
    if (!m_settings.frame || m_particles.empty()) return;

    const Canvas::Space space = canvas.space();
    // Takes the birthplaces from world space back into the space that visit has set for this node,
    // which cancels the system's movement since each birth.
    const Transform fromWorld = space.transform.inverse();
    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.life;
        const float size = mix(particle.startSize, particle.endSize, t);
        // The image is drawn on a unit square centred on the particle and scaled by its size, so
        // it comes out square whatever the frame's proportions.
        const Transform placed = Transform::translation(fromWorld.apply(particle.birthplace) + particle.offset) *
                                 Transform::about(kAnchorCentre, {size, size}, particle.spin * particle.age);
        canvas.setSpace({space.transform * placed, space.globalZ, space.clip});
        canvas.drawImage(*m_settings.frame.texture, m_settings.frame.rect, {{}, {1, 1}},
                         {mixColors(m_settings.startColor, m_settings.endColor, t) * drawColor(), m_settings.blend});
    }
    // The children in front are drawn right after this and need the node's space, not the last
    // particle's.
    canvas.setSpace(space);
}

} // namespace lumidor
