// Creates buttons whose images follow the current skin.
#pragma once

#include "engine/widget/Button.h"

namespace lumidor {

enum class TextureResType { File, SheetFrame };

class GameButtonMgr {
public:
    static GameButtonMgr* getShareGameButtonMgr();

    /// Without a normal image the button has no images at all.
    std::unique_ptr<Button> fnCreateBtn(const std::string& normal, const std::string& selected = {},
                                        const std::string& disabled = {},
                                        TextureResType type = TextureResType::File) const;

private:
    static std::unique_ptr<GameButtonMgr> sm_pButtonMgr;
};

} // namespace lumidor
