#pragma once

// Registers the embedded Roboto and icon faces with the application and makes Roboto the face of
// every text that names none, once; later calls do nothing. Call after the application object
// exists and before the texts are made.
void loadApplicationFonts();
