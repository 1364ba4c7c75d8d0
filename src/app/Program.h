#pragma once

// The main block: title, single-instance guard, main window, event loop.
int runProgram(int argc, char **argv);
