// Ending the program from outside (a termination signal, the session manager) as if the user had
// closed the window.
#pragma once

class QWidget;

// Closes every open modal dialog as cancelled, one after the other so that each command ends
// first, then closes the window, which runs the shut-down sequence.
void closeAsCancelled(QWidget* window);

// Brings the window, and a modal dialog open above it, to the front.
void bringToFront(QWidget* window);
