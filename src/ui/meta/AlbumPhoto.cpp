// One photo of the album: its layers, lit as they are bought, its lock and its decoration loop once complete.
#include "ui/meta/UIAlbum.h"

#include "data/CGameDataMgr.h"
#include "data/DesignRecords.h"
#include "data/UserSaveData.h"
#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/TextFormat.h"
#include "ui/PopupKit.h"
#include "ui/meta/AlbumLayout.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

using namespace album;

// In the list the name stands in the strip under the photo, clear of it.
constexpr float kListNameY = 40;
// Sizes in the frame's own points, so they shrink or grow with the scale of the frame.
constexpr float kListNameSize = 54;
constexpr float kDetailNameSize = 50;
constexpr float kDetailNameScale = 1.4F;
// A locked place's name is light on the dark strip of its greyed card, so that it still reads.
constexpr Rgb kNameGreyed{245, 245, 245};
constexpr Rgb kNameInk{86, 86, 86};
constexpr float kLockY = 423;
constexpr float kLockBarY = 276;
constexpr float kLevelSize = 26;
constexpr Vec2 kExclamAt{547, 584};
/// A complete photo's decorations stand over its layers.
constexpr int kCompleteBase = 3;
// The window, in points, outside which the decorations are cut off; it is smaller than the photo's
// frame.
constexpr Size kDecoClip{586, 548};
constexpr float kDecoStartScale = 0.7F;
constexpr float kDecoGrow = 0.3F;
constexpr float kDecoHold = 0.4F;
constexpr float kDecoFade = 1;
constexpr float kDecoEndScale = 1.5F;

const GameLabelMgr& labels() {
    return *GameLabelMgr::getShareGameLabelMgr();
}

std::unique_ptr<Sprite> albumImage(const std::string& path, bool additive = false) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImg(path, additive);
}

// Layers are numbered from 1 in the names: Index 4, layer 1 and lit give 004_01_on.png within the
// row's folder, before albumPaintedPath adds a skin's folder.
std::string layerPath(const tagALBUMDATA& row, int layer, bool lit) {
    return albumPaintedPath(
        fmt::format("img/album/{}/{:03d}_{:02d}_{}.png", row.Folder, row.Index, layer, lit ? "on" : "off"));
}

std::string decoBasePath(const tagALBUMDATA& row, bool lit) {
    return albumPaintedPath(
        fmt::format("img/album/{}/{:03d}_deco_{:02d}_{}.png", row.Folder, row.Index, 0, lit ? "on" : "off"));
}

int playerLevel() {
    return CGameDataMgr::getShareGameDataManager()->getLevel_at_Exp(UserSaveData::getInstance()->m_nExp);
}

void removeNode(Node* node) {
    if (node) node->removeFromParent();
}

} // namespace

// Keeps the stored progress within 0 and the number of prices, so callers can use it as an index
// or a count: with 5 prices, 7 becomes 5 and -1 becomes 0.
int albumProgress(const tagALBUMDATA& row) {
    return std::clamp(row.m_nProgress, 0, static_cast<int>(row.OpenNeedCoin.size()));
}

// A row with no prices counts as complete, since 0 equals 0.
bool albumComplete(const tagALBUMDATA& row) {
    return albumProgress(row) == static_cast<int>(row.OpenNeedCoin.size());
}

// A photo with at least one bought layer stays open even if the player's level is below OpenLevel.
bool albumOpen(const tagALBUMDATA& row) {
    return albumProgress(row) > 0 || playerLevel() >= row.OpenLevel;
}

int albumNextPrice(const tagALBUMDATA& row) {
    // The test for completeness comes first because the progress would then index one past the
    // last price. With prices 10, 20 and 30 and a progress of 1, the result is 20.
    return albumComplete(row) ? -1 : row.OpenNeedCoin[static_cast<std::size_t>(albumProgress(row))];
}

std::string albumDecoPath(const tagALBUMDATA& row, char letter) {
    return fmt::format("img/album/{}/{:03d}_deco_{}.png", row.Folder, row.Index, letter);
}

std::string albumStampPath(const tagALBUMDATA& row) {
    return fmt::format("img/album/{}/{:03d}_i_visited.png", row.Folder, row.Index);
}

std::string albumLitBasePath(const tagALBUMDATA& row) {
    return decoBasePath(row, true);
}

std::string albumPaintedPath(std::string_view path) {
    const tagSKININFO* skin = GameImageMgr::getShareGameImageMgr()->getCurrentSkin();
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is taken as the
    // name.
    const std::size_t name = path.rfind('/') + 1;
    if (!skin || skin->index == kNightSkin || skin->folder.empty()) return std::string(path);
    // The skin's folder goes in just before the file name: a/b.png with the folder x becomes
    // a/x/b.png.
    return fmt::format("{}{}/{}", path.substr(0, name), skin->folder, path.substr(name));
}

bool albumLitAdds() {
    return !isPaperSkin();
}

tagPHOTOINO::~tagPHOTOINO() {
    // The children go before the frame. In the other order the member pointers would outlive the
    // nodes that left with it.
    fnReleseImg();
    removeNode(m_pFrame);
}

// Clears what fnPhotoSetting and fnDecoAction put on the frame, so that a rebuild starts empty.
// m_pLevel, m_pFlicker and the decorations are only forgotten, because they leave with the lock
// bar, the layers and the clip. The frame and the exclamation mark stay.
void tagPHOTOINO::fnReleseImg() {
    for (Node* each : {static_cast<Node*>(m_pDecoClip), static_cast<Node*>(m_pLock), static_cast<Node*>(m_pLockBar),
                       static_cast<Node*>(m_pDecoBase), static_cast<Node*>(m_pVisited), static_cast<Node*>(m_pGrey),
                       static_cast<Node*>(m_pName)})
        removeNode(each);
    for (Sprite* layer : m_vecLayers) removeNode(layer);
    m_pDecoClip = nullptr;
    m_pLock = m_pLockBar = m_pDecoBase = m_pFlicker = m_pVisited = m_pGrey = nullptr;
    m_pLevel = m_pName = nullptr;
    m_vecLayers.clear();
    m_vecDecos.clear();
}

// Rebuilds the photo from its row. A newLayer of -1 draws the settled state; otherwise it is the
// index, from 0, of a layer just bought, and the photo keeps its unfinished look even if that was
// the last one, until fnCompleteDecoAction finishes it.
void tagPHOTOINO::fnPhotoSetting(bool detail, int newLayer) {
    if (!m_pFrame || !m_pRow) return;
    const tagALBUMDATA& row = *m_pRow;
    const Size size = m_pFrame->getContentSize();
    fnReleseImg();
    const bool complete = albumComplete(row);
    int base = 0;
    if (newLayer == -1 && complete) {
        fnDecoAction();
        base = kCompleteBase;
    }
    const bool locked = !albumOpen(row);
    if (locked) {
        if (auto grey = albumImage("img/album/box_646_684_g.png")) {
            grey->setPosition(size.centre());
            m_pGrey = m_pFrame->addChild(std::move(grey));
        }
    }
    const bool lit = newLayer == -1 && complete;
    if (auto deco = albumImage(decoBasePath(row, lit))) {
        deco->setPosition(kLayerCentre);
        m_pDecoBase = m_pFrame->addChild(std::move(deco), base);
    }
    if (lit) {
        if (auto stamp = albumImage(albumStampPath(row))) {
            stamp->setPosition(kStampAt);
            m_pVisited = m_pFrame->addChild(std::move(stamp), kStampZ);
        }
    }

    m_pFlicker = nullptr;
    // Layers stack upwards from just above the base picture: from 4 on a settled complete photo,
    // from 1 otherwise. The name and the lock then take the next places.
    int z = base + 1;
    const int progress = albumProgress(row);
    for (int i = 0; i < static_cast<int>(row.OpenNeedCoin.size()); ++i) {
        const bool open = i < progress;
        auto layer = albumImage(layerPath(row, i + 1, open), open && albumLitAdds());
        if (!layer) continue;
        layer->setPosition(kLayerCentre);
        Sprite* placed = m_pFrame->addChild(std::move(layer), z++);
        m_vecLayers.push_back(placed);
        if (!open) continue;
        // The new layer starts invisible and is kept in m_pFlicker. With a progress of 3 the last
        // bought layer has index 2; an index not yet bought never gets here.
        if (i == newLayer) {
            placed->setOpacity(0);
            m_pFlicker = placed;
        }
        // The lit image adds its light onto the closed one beneath it, or covers it.
        if (auto closed = albumImage(layerPath(row, i + 1, false))) {
            closed->setPosition(placed->getContentSize().centre());
            placed->addChild(std::move(closed), -1);
        }
    }

    const bool inList = !detail && newLayer == -1;
    auto name = labels().fnLabelCreate(uiText(row.Name), "bold", inList ? kListNameSize : kDetailNameSize);
    name->setPosition({size.width / 2, inList ? kListNameY : kDetailNameY});
    // Goes by the grey card itself, not by the lock: if that picture is missing, the name keeps
    // its dark ink.
    name->setColor(m_pGrey ? kNameGreyed : kNameInk);
    if (detail) name->setScale(kDetailNameScale);
    m_pName = m_pFrame->addChild(std::move(name), z++);

    if (!locked) return;
    // Undoes the frame's scale so that the lock keeps its own size: a frame at 0.5 gives 2. A
    // scale of 0 or less falls back to 1 and avoids a division by zero.
    const float keep = m_pFrame->getScale() > 0 ? 1 / m_pFrame->getScale() : 1;
    if (auto lock = albumImage("img/album/i_lock.png")) {
        lock->setPosition({size.width / 2, kLockY});
        lock->setScale(keep);
        m_pLock = m_pFrame->addChild(std::move(lock), z++);
    }
    if (auto bar = albumImage("img/album/i_lock_bt.png")) {
        bar->setPosition({size.width / 2, kLockBarY});
        bar->setScale(keep);
        m_pLockBar = m_pFrame->addChild(std::move(bar), z++);
        auto level = labels().fnLabelCreate(formatText("Lv. %d", row.OpenLevel), "bold", kLevelSize);
        level->setPosition(m_pLockBar->getContentSize().centre());
        level->setColor(kNameInk);
        m_pLevel = m_pLockBar->addChild(std::move(level));
    }
}

// Takes the lock off without rebuilding the layers. The level text is a child of the lock bar and
// goes with it, so its pointer is cleared too.
void tagPHOTOINO::fnPhotoShow() {
    if (!m_pRow || !albumOpen(*m_pRow)) return;
    removeNode(m_pGrey);
    removeNode(m_pLock);
    removeNode(m_pLockBar);
    m_pGrey = m_pLock = m_pLockBar = nullptr;
    m_pLevel = nullptr;
    if (m_pName) m_pName->setColor(kNameInk);
}

void tagPHOTOINO::fnIndicatorVisible() {
    if (!m_pFrame || !m_pRow) return;
    // Made at the first call and reused afterwards, as fnReleseImg does not remove it. It stands
    // one above the stamp.
    if (!m_pExclam) {
        auto mark = GameImageMgr::getShareGameImageMgr()->fnCreateImg("New_Resource/ui/mission_mark_exclam_b.png");
        if (!mark) return;
        mark->setPosition(kExclamAt);
        m_pExclam = m_pFrame->addChild(std::move(mark), kStampZ + 1);
    }
    const tagALBUMDATA& row = *m_pRow;
    const int coins = UserSaveData::getInstance()->m_nCoin;
    // Starts at the first unbought layer. On a complete row the range is empty, so nothing is
    // affordable and the mark is hidden.
    const auto from = row.OpenNeedCoin.begin() + albumProgress(row);
    const bool affordable = std::any_of(from, row.OpenNeedCoin.end(), [coins](int price) { return price <= coins; });
    m_pExclam->setVisible(playerLevel() >= row.OpenLevel && affordable);
}

void tagPHOTOINO::fnDecoAction() {
    if (!m_pFrame || !m_pRow) return;
    auto stencil = std::make_unique<DrawNode>();
    stencil->drawPolygon({{0, 0}, {kDecoClip.width, 0}, {kDecoClip.width, kDecoClip.height}, {0, kDecoClip.height}});
    auto clip = std::make_unique<ClippingNode>(std::move(stencil));
    clip->setContentSize(kDecoClip);
    // The clip is centred on the layers, while the decorations inside it are placed from its lower
    // left corner.
    clip->setAnchorPoint({0.5F, 0.5F});
    clip->setPosition(kLayerCentre);
    // Above the layers, below the stamp, so the decorations play over the finished picture.
    m_pDecoClip = m_pFrame->addChild(std::move(clip), kStampZ - 1);
    const tagALBUMDATA& row = *m_pRow;
    if (!albumComplete(row)) return;
    const auto longest = std::ranges::max_element(row.m_vecDecoTime);
    // The latest start among the decorations, or 0 when the row has no times.
    const float cycle = longest == row.m_vecDecoTime.end() ? 0 : *longest;
    int placed = 0;
    // At most three decorations, with the letters a, b and c in their file names. One without a
    // time of its own starts at once.
    for (std::size_t i = 0; i < row.m_vecDecoPos.size() && i < 3; ++i) {
        auto sprite = albumImage(albumDecoPath(row, static_cast<char>('a' + i)));
        if (!sprite) continue;
        const float start = i < row.m_vecDecoTime.size() ? row.m_vecDecoTime[i] : 0;
        sprite->setPosition(row.m_vecDecoPos[i]);
        sprite->setOpacity(0);
        sprite->setScale(kDecoStartScale);
        sprite->runAction(
            repeatForever(sequence(delay(start), spawn(scaleTo(kDecoGrow, 1), fadeIn(kDecoGrow)), delay(kDecoHold),
                                   spawn(easeExponentialIn(scaleTo(kDecoFade, kDecoEndScale)), fadeOut(kDecoFade)),
                                   delay(cycle - start), scaleTo(0, kDecoStartScale))));
        m_vecDecos.push_back(m_pDecoClip->addChild(std::move(sprite), placed++));
    }
}

} // namespace lumidor
