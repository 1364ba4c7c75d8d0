// The offscreen platform's one screen, of a size the test chooses (its own default is
// small). Call before the application object is made: the platform reads it then.
#pragma once

void useOffscreenScreen(int width, int height);
