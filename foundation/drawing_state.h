// Copying one drawing's settings to another, and opening a new drawing.
#pragma once

class PDDB;

// Copies the target's settings from the source, one at a time: units with the drawing scale,
// zoom, grid snap and the vertical axis flip (the settings the stand-in's drawings have). Does
// nothing unless both are given and they are two drawings.
void CloneDrawingState(PDDB* source, PDDB* target);

// Opens a new, empty drawing, makes it the active one and returns the active drawing. The
// drawing lives until the process ends.
PDDB* CreateNewDrawingWindow();
