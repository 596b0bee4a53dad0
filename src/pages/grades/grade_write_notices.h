#pragma once

class SnackBarService;

// The notices of a refused write from the grade editors.

// "Es ist ein Fehler aufgetreten".
void showWriteFailed(SnackBarService *snackBars);
// A refused pairing: 409 tells that the two semesters' courses do not match yet; any other status
// is a failure.
void showPairingRefused(SnackBarService *snackBars, int statusCode);
