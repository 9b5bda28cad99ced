#pragma once

#include "window_peer.h"

namespace tk::win32 {

class ButtonPeer : public WindowPeer {
public:
    explicit ButtonPeer(TButton& button);
    bool OnCommand(WORD code) override;
};

}  // namespace tk::win32
