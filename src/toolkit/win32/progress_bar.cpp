/*
 * Copies the control's range and position to the system bar, at creation and on each progress
 * change.
 */
#include "progress_bar.h"

namespace tk::win32 {

ProgressBarPeer::ProgressBarPeer(TProgressBar& bar)
    : WindowPeer(bar, CreateChild(bar, PROGRESS_CLASSW, 0)), bar_(bar) {
    // The range goes first, because the bar limits a new position to its current range.
    SetRange();
    SetPosition();
}

void ProgressBarPeer::Changed(Change what) {
    if (what != Change::Progress) return WindowPeer::Changed(what);
    SetRange();
    SetPosition();
}

}  // namespace tk::win32
