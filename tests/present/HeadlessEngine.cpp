/*
 * Builds the engine that the tests run on and fills its asset folder. Sounds take the place of a
 * device in SoundRecorder, which appends to the engine's own list.
 */
#include "HeadlessEngine.h"

namespace lumidor {
namespace {

class SoundRecorder final : public AudioOutput {
public:
    SoundRecorder(std::filesystem::path assets, std::vector<PlayedSound>& played)
        : m_assets(std::move(assets)), m_played(played) {}

    void preload(const std::filesystem::path&) override {}
    void play(const std::filesystem::path& file, float pitch, float gain) override {
        // Cuts the asset folder off the path, as text and without looking at the disk, so a test
        // can compare with the name the game uses.
        m_played.push_back({file.lexically_relative(m_assets).string(), pitch, gain});
    }
    void setPaused(bool) override {}

private:
    std::filesystem::path m_assets;
    std::vector<PlayedSound>& m_played;
};

} // namespace

// The director takes the folder, the list and the view, so those members are declared before it
// and outlive it.
HeadlessEngine::HeadlessEngine(PixelSize screen, std::uint32_t seed)
    : m_view(screen), m_director({.assetFolders = {m_assets.path()}, .seed = seed}, m_view,
                                 std::make_unique<SoundRecorder>(m_assets.path(), m_played)) {
    m_director.setDesignResolution({720, 1280});
}

void HeadlessEngine::writeSkinTable(int storedSkin) const {
    write("data/skinData.csv", "index,folder,name,sortindex\r\n0,night,101,2\r\n1,paper,102,1\r\n");
    store().setInt("CurrentSkin", storedSkin);
}

void HeadlessEngine::writeImage(std::string_view name, PixelSize size) const {
    Image(size, kWhite).save(m_assets.path() / name);
}

} // namespace lumidor
