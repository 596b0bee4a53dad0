#pragma once

// Registers the embedded Roboto and icon faces with the application, once; later calls do
// nothing. Call after the application object exists.
void loadApplicationFonts();
