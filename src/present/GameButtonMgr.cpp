/*
 * Builds a button from up to three picture names, each turned into a sprite by GameImageMgr, from
 * a file or from a frame of a loaded sheet.
 */
#include "present/GameButtonMgr.h"

#include "engine/Services.h"
#include "present/GameImageMgr.h"

namespace lumidor {

std::unique_ptr<GameButtonMgr> GameButtonMgr::sm_pButtonMgr;

GameButtonMgr* GameButtonMgr::getShareGameButtonMgr() {
    return sharedInstance(sm_pButtonMgr);
}

std::unique_ptr<Button> GameButtonMgr::fnCreateBtn(const std::string& normal, const std::string& selected,
                                                   const std::string& disabled, TextureResType type) const {
    if (normal.empty()) return std::make_unique<Button>();

    const auto look = [type](const std::string& name) {
        GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
        return type == TextureResType::File ? images->fnCreateImg(name) : images->fnCreateImgAtCash(name);
    };
    // An empty selected or disabled name gives a null look, since both makers return null for an
    // empty name.
    return std::make_unique<Button>(Looks{look(normal), look(selected), look(disabled)});
}

} // namespace lumidor
