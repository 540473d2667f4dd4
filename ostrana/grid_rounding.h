// The drawing grid that placement rounds to, and the key that places freely instead.
#pragma once

class PDDB;

// The grid step g of the drawing: the second value of its effective units' grid size. 0 without
// a drawing.
double GridStep(const PDDB* db);

// A step that can round and rule: finite and above zero. Any other grid gives neither.
bool UsableGridStep(double g);

// x rounded to a multiple of g, halves away from zero (123 → 120, 125 → 130, −125 → −130 with g
// 10). x itself when g is not usable or x / g is not finite.
double GridRound(double x, double g);

// The Command key is held now (bit 20 of the platform's modifier flags).
bool CommandKeyDown();
