#pragma once

// The main block: title, single-instance guard, main window, event loop.
int runProgram(int argc, char **argv);

// The application's title as the main block sets it. No display name is set: Qt's
// platform windows would append it to the caption of every window and dialog.
void setApplicationTitle();
