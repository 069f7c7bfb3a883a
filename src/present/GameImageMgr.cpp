/*
 * Maps paths without a skin to files of the current skin and makes sprites, particles and sheets
 * from them. The makers that take a file go through fnTransformToFitTheTheme(), while frame names
 * are looked up unchanged among the loaded sheets. The constructor reads the skin table first,
 * because the current skin is a pointer to one of its rows. Sheets are remembered by their
 * unmapped names, so that fnAllImgReLoad() can load them again under another skin's paths.
 */
#include "present/GameImageMgr.h"

#include "data/SkinPath.h"
#include "data/TableFile.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TextCache.h"

namespace lumidor {
namespace {

constexpr const char* kCurrentSkinKey = "CurrentSkin";
constexpr const char* kFirstSkinKey = "FirstSkin";
// The mesh of a polygon sprite keeps within this many pixels of the opaque outline.
constexpr float kOutlineTolerance = 2;
constexpr float kOutlineAlphaThreshold = 0.05F;

// The last step of the makers: a null sprite is logged with the maker's name and passed on, and an
// additive one gets the glow blend.
template <class T>
std::unique_ptr<T> finished(std::unique_ptr<T> sprite, bool additive, const char* maker, const std::string& name) {
    // The engine has reported the missing file already, as an error.
    if (!sprite) logDebug("### {} nullptr file name = {} ###", maker, name);
    if (sprite && additive) sprite->setBlendMode(BlendMode::Glow);
    return sprite;
}

} // namespace

std::unique_ptr<GameImageMgr> GameImageMgr::sm_pImageMgr;

GameImageMgr* GameImageMgr::getShareGameImageMgr() {
    return sharedInstance(sm_pImageMgr);
}

GameImageMgr::GameImageMgr() : m_bFirstSkinPopup(store().getBool(kFirstSkinKey)) {
    fnReadSkindInfo();
    const auto stored = std::ranges::find(m_vecSkinInfo, store().getInt(kCurrentSkinKey), &tagSKININFO::index);
    if (stored != m_vecSkinInfo.end()) {
        m_pCurrentSkin = &*stored;
        return;
    }
    // A stored skin that the table does not hold would leave every picture unfound, the skin chooser's button too,
    // so the player could never choose again: the night skin takes its place, and is stored.
    const auto night = std::ranges::find(m_vecSkinInfo, kNightSkin, &tagSKININFO::index);
    // Without even a night skin there is no current skin, and paths are then used as they are.
    if (night == m_vecSkinInfo.end()) return;
    logInfo("### stored skin \"{}\" is not in the skin table; the night skin is taken ###",
            store().getString(kCurrentSkinKey));
    fnChangeSkinInfo(&*night);
}

void GameImageMgr::fnReadSkindInfo() {
    // A second read would replace the rows that m_pCurrentSkin points into. Only a table that came
    // out empty is read again.
    if (!m_vecSkinInfo.empty()) return;
    m_vecSkinInfo = loadRecords("data/skinData.csv", TableForm::Plain, [](const TableRow& row) {
        return tagSKININFO{row.number("index"), row.number("name"), row.number("sortindex"),
                           std::string(row.text("folder"))};
    });
}

std::string GameImageMgr::fnTransformToFitTheTheme(const std::string& path) {
    logDebug("### sprite file transorm = {} ###", path);
    if (!m_pCurrentSkin) return path;

    std::string mapped = skinPath(path, m_pCurrentSkin->index, m_pCurrentSkin->folder);
    // Noted by its mapped name for fnRemoveGameFileImg(). A path that the skin leaves unchanged is
    // not noted, so that function leaves its texture alone.
    if (mapped != path && path.find("game/") != path.npos) m_gameFiles.insert(mapped);
    return mapped;
}

std::unique_ptr<Sprite> GameImageMgr::fnCreateImg(const std::string& path, bool additive, bool polygon) {
    if (path.empty()) return nullptr;
    const std::string file = fnTransformToFitTheTheme(path);
    std::unique_ptr<Sprite> sprite =
        polygon ? PolygonSprite::create(file, kOutlineTolerance, kOutlineAlphaThreshold) : Sprite::create(file);
    return finished(std::move(sprite), additive, "fnCreateImg", file);
}

std::unique_ptr<Sprite> GameImageMgr::fnCreateImgAtCash(const std::string& frameName, bool additive) {
    if (frameName.empty()) return nullptr;
    // The name needs no mapping: the skin was applied to the sheet's files when the sheet was
    // loaded.
    return finished(Sprite::createWithFrameName(frameName), additive, "fnCreateImgAtCash", frameName);
}

std::unique_ptr<NineSliceSprite> GameImageMgr::fnScale9SpriteCreateImg(const std::string& path, const Rect& rect,
                                                                       const Rect& capInsets, bool additive) {
    if (path.empty()) return nullptr;
    const std::string file = fnTransformToFitTheTheme(path);
    SpriteFrame frame = director().textures().frameOfFile(file);
    // The frame is a local copy, so narrowing it changes this sprite alone.
    if (!rect.empty()) frame.rect = rect;
    return finished(frame ? std::make_unique<NineSliceSprite>(frame, capInsets) : nullptr, additive,
                    "fnScale9SpriteCreateImg", file);
}

std::unique_ptr<ParticleSystem> GameImageMgr::fnParticleCreateImg(const std::string& plist) {
    return ParticleSystem::create(fnTransformToFitTheTheme(plist));
}

SpriteFrame GameImageMgr::frameOf(const std::string& path) {
    return director().textures().frameOfFile(fnTransformToFitTheTheme(path));
}

void GameImageMgr::fnImageFileReadPlist(const std::string& plist, const std::string& image) {
    // A plist is remembered once, however often it is asked for, but the load below is tried each
    // time, so a sheet dropped by fnDestroyPlistFile() comes back.
    if (std::ranges::count(m_vecPlistInfo, plist, &tagPLISTINFO::plist) == 0) m_vecPlistInfo.push_back({plist, image});
    loadSheet({plist, image});
}

void GameImageMgr::loadSheet(const tagPLISTINFO& sheet) {
    const std::string image = fnTransformToFitTheTheme(sheet.image);
    const std::string plist = fnTransformToFitTheTheme(sheet.plist);
    // Asked by the mapped name, so the same sheet under another skin's path is a different one.
    // Despite its wording, the message only tells that the sheet is there already and is kept.
    if (director().textures().isSheetLoaded(plist))
        return logDebug("### fnImageFileReadPlist cash img loading fail {} ###", plist);
    director().textures().addSheet(plist, image);
}

// The sheet stays in m_vecPlistInfo, so the next fnAllImgReLoad() brings it back.
// fnErasePlistInfoItem() forgets it as well.
void GameImageMgr::fnDestroyPlistFile(const std::string& plist) {
    director().textures().removeSheet(fnTransformToFitTheTheme(plist));
}

// The search is by image, unlike the other sheet methods, and takes the first entry that matches.
void GameImageMgr::fnErasePlistInfoItem(const std::string& image) {
    const auto sheet = std::ranges::find(m_vecPlistInfo, image, &tagPLISTINFO::image);
    if (sheet == m_vecPlistInfo.end()) return;
    // Unloading comes before erasing, because the plist's name lives in the entry.
    fnDestroyPlistFile(sheet->plist);
    m_vecPlistInfo.erase(sheet);
}

void GameImageMgr::fnRemoveGameFileImg() {
    // These names are mapped already and must not be mapped again. Files noted under an earlier
    // skin are still in the set and go too.
    for (const std::string& file : m_gameFiles) director().textures().removeTexture(file);
    m_gameFiles.clear();
}

void GameImageMgr::fnChangeSkinInfo(const tagSKININFO* skin) {
    if (!skin) return;
    store().setInt(kCurrentSkinKey, skin->index);
    // Our own row of that skin, which lives as long as we do, whoever's copy the caller holds.
    const auto listed = std::ranges::find(m_vecSkinInfo, skin->index, &tagSKININFO::index);
    // An index that the table lacks leaves no current skin: paths then pass unmapped, and
    // getSkinIndex() reports the night skin.
    m_pCurrentSkin = listed != m_vecSkinInfo.end() ? &*listed : nullptr;
}

void GameImageMgr::fnAllImgReLoad(const tagSKININFO* skin) {
    director().textures().clear();
    director().particles().clear();
    director().texts().clear();
    // The switch must come between clearing and loading, since loadSheet() maps by the current
    // skin; sheets loaded before it would come from the old one. A null skin keeps the current
    // one, so this becomes a plain reload.
    fnChangeSkinInfo(skin);
    for (const tagPLISTINFO& sheet : m_vecPlistInfo) loadSheet(sheet);
}

void GameImageMgr::fnFirstSkinPopupView() {
    // The store keeps the flag for the next start and the member serves this run.
    // setFirstSkinPopup() changes only the member.
    store().setBool(kFirstSkinKey, true);
    m_bFirstSkinPopup = true;
}

} // namespace lumidor
