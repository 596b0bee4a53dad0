#pragma once

// Registers the embedded Roboto and icon faces with the application; call once after the
// application object exists.
void loadApplicationFonts();
