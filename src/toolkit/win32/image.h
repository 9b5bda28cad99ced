#pragma once

#include "window_peer.h"

namespace tk::win32 {

// Images: a window of our own class that draws the picture at its top left.
class ImagePeer : public WindowPeer {
public:
    explicit ImagePeer(TImage& image);
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    TImage& image_;
};

}  // namespace tk::win32
