// The typed or measured distances that the door, window and offset tools share with the
// numeric-entry edit handlers, each with its typed-and-locked flag.
#pragma once

// One instance holds them all, so that a test can put every one back to its start value. The
// distances are in drawing units (the drawing's scale already applied). A Setted flag says the
// user typed the value and locked the field: placement then uses it instead of the mouse.
struct OstranaDistanze {
  double distanzaDaMuro = 0;  // the first jamb from the reference end of wall line 1
  bool distanzaDaMuroSetted = false;
  double distanzaDaMazzetta = 0;  // the second jamb from the first: the opening's width
  bool distanzaDaMazzettaSetted = false;
  // The offset tool's distance, which only its own edit handler and the tool read and write.
  double distanzaSingola = 0;
  bool distanzaSingolaSetted = false;
};

// The plug-in's one instance; it lives for the plug-in's life. Main thread only.
extern OstranaDistanze gDistanze;

// The names by which the tools and the edit handlers reach the members.
extern double& distanzaDaMuro;
extern bool& distanzaDaMuroSetted;
extern double& distanzaDaMazzetta;
extern bool& distanzaDaMazzettaSetted;
extern double& distanzaSingola;
extern bool& distanzaSingolaSetted;

// Puts every distance back to 0 and every flag to false.
void ResetDistanze();
