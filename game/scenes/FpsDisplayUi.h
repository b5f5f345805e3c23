// FpsDisplayUi: the frame-rate read-out in a corner, on a canvas of its own above every other. Build it
// into a scene that is loaded once (the boot scene): the read-out keeps itself across the later loads,
// and a second copy would stack on it.
#pragma once

void BuildFpsDisplay();
