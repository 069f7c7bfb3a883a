// Creates every sprite of the game from the files of the current skin.
#pragma once

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

#include <set>

namespace lumidor {

constexpr int kNightSkin = 0;
constexpr int kPaperSkin = 1;

struct tagSKININFO {
    int index = 0;
    int name = 0; ///< A text index.
    int sortindex = 0;
    std::string folder;
};

struct tagPLISTINFO {
    std::string plist;
    std::string image;
};

/// Paths are given as the code writes them, without a skin. Whatever is missing is logged and gives null.
class GameImageMgr {
public:
    GameImageMgr();
    static GameImageMgr* getShareGameImageMgr();

    std::string fnTransformToFitTheTheme(const std::string& path);

    /// A polygon sprite's mesh follows the image's opaque outline, so that its clear parts cost no filling.
    std::unique_ptr<Sprite> fnCreateImg(const std::string& path, bool additive = false, bool polygon = false);
    /// From a frame of a loaded sheet.
    std::unique_ptr<Sprite> fnCreateImgAtCash(const std::string& frameName, bool additive = false);
    /// An empty rectangle is the whole image.
    std::unique_ptr<NineSliceSprite> fnScale9SpriteCreateImg(const std::string& path, const Rect& rect,
                                                             const Rect& capInsets, bool additive = false);
    std::unique_ptr<ParticleSystem> fnParticleCreateImg(const std::string& plist);
    /// For animations and progress timers.
    SpriteFrame frameOf(const std::string& path);

    /// Loads the sheet and remembers it, so that a change of skin loads it again.
    void fnImageFileReadPlist(const std::string& plist, const std::string& image);
    void fnDestroyPlistFile(const std::string& plist);
    void fnErasePlistInfoItem(const std::string& image);
    /// Drops the textures of the files under "game/".
    void fnRemoveGameFileImg();

    void fnReadSkindInfo();
    const std::vector<tagSKININFO>& getSkinList() const { return m_vecSkinInfo; }
    /// A stored skin that the table does not hold gives way to the night skin; null only without that.
    const tagSKININFO* getCurrentSkin() const { return m_pCurrentSkin; }
    /// No skin counts as the night skin.
    int getSkinIndex() const { return m_pCurrentSkin ? m_pCurrentSkin->index : kNightSkin; }
    /// Stores the skin's index and makes the listed skin of that index current, without reloading anything.
    void fnChangeSkinInfo(const tagSKININFO* skin);
    /// Makes it current and reloads the sheets. Sprites made before keep their old pictures.
    void fnAllImgReLoad(const tagSKININFO* skin);

    bool getFirstSkinPopup() const { return m_bFirstSkinPopup; }
    void setFirstSkinPopup(bool shown) { m_bFirstSkinPopup = shown; }
    void fnFirstSkinPopupView();

private:
    void loadSheet(const tagPLISTINFO& sheet);

    static std::unique_ptr<GameImageMgr> sm_pImageMgr;

    std::vector<tagSKININFO> m_vecSkinInfo;
    const tagSKININFO* m_pCurrentSkin = nullptr;
    std::vector<tagPLISTINFO> m_vecPlistInfo;
    std::set<std::string> m_gameFiles;
    bool m_bFirstSkinPopup;
};

} // namespace lumidor
