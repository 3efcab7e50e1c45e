#pragma once
// ZOMADOS' thin layer over the mouse driver (functions 0, 1, 2, 3, 4, 7, 8 of the run's console).
// Every operation is called whether or not a driver is present; without one it does nothing and
// reports no button pressed. Callers take a state of exactly 1 (left button alone) as a click.
#include <cstdint>

// Function 0; keeps MousePresent and MouseButtons until the next reset.
void MouseReset();
void MouseShow();  // 1
void MouseHide();  // 2
// Functions 7 and 8: the horizontal limits, then the vertical ones.
void MouseSetWindow(int xMin, int xMax, int yMin, int yMax);
// Function 3: the button bits (bit 0 left, 1 right, 2 middle) and the position in screen pixels.
uint16_t MouseGetState(int& x, int& y);
void MouseSetPos(int x, int y);  // 4

// The low bytes of the last reset's status (FFh with a driver, 0 without) and button count.
uint8_t MousePresent();
uint8_t MouseButtons();

// Moves the cursor 4 pixels for an arrow key's code (Up 48h, Down 50h, Left 4Bh, Right 4Dh, or
// the plain characters 'H', 'P', 'K', 'M' of the same codes) and sets x, y to where it was asked
// to go; the driver keeps the cursor itself inside its window. Any other key changes nothing.
void MoveMouseByArrowKey(uint8_t key, int& x, int& y);
