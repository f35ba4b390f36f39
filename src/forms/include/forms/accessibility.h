#pragma once

// What assistive technology (a screen reader, through Qt's accessibility bridge) learns of our
// controls beyond Qt's own: a TrackBar reports its value in the unit the user sees and speaks it
// with that unit ("0,3 l/min", not the position 3), and takes a value set by the screen reader
// the way it takes a key press; a Label that shows a result is named with what the number is; a
// Form is a window.
namespace forms {

// Makes Qt use these interfaces for TrackBar, Label and Form. Idempotent; they call it when made.
void installAccessibleInterfaces();

} // namespace forms
