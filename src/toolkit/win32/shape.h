#pragma once

#include "window_peer.h"

namespace tk::win32 {

// Shapes: a window of our own class filled with the shape's colour,
// without an outline.
class ShapePeer : public WindowPeer {
public:
    explicit ShapePeer(TShape& shape);
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    // A shape is its parent's background: it goes under every sibling,
    // including those whose windows were created after its own.
    void SendToBack();
};

}  // namespace tk::win32
