#pragma once

#include <cstdint>
#include <optional>

namespace vornika {

// Mouse buttons as the move event reports them: 1 left, 2 right, 4 middle.
inline constexpr int kLeftButton = 1;

// Where the pointer was, in twips inside the image area, at the last move with no button held.
// Empty until first stored; an empty anchor counts as 0.
struct DragAnchors {
    std::optional<float> grabX;
    std::optional<float> grabY;
};

// One move over the image area. With no button held it stores the anchors (Y, then X); with the
// left button alone it moves the window by how far the pointer left the anchor, setting Left
// before Top is read. Any other button state does nothing. Window must offer
// Left()/setLeft(float)/Top()/setTop(float) in twips.
template <class Window> void dragMove(DragAnchors &anchors, int button, float x, float y, Window &window)
{
    if (button == 0) {
        anchors.grabY = y;
        anchors.grabX = x;
    }
    if (button == kLeftButton) {
        const float left = window.Left();
        window.setLeft(left - (anchors.grabX.value_or(0.0F) - x));
        const float top = window.Top();
        window.setTop(top - (anchors.grabY.value_or(0.0F) - y));
    }
}

} // namespace vornika
