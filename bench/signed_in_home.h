#pragma once

#include "program_on_screen.h"
#include "startup_launch.h"

// The development build with the local backend's demo student signed in. The first run signs in
// through the sign-in page on the X display, as the student would: its tokens go to the Secret
// Service of the run, its week to its data folder. Every later start finds both and goes
// straight to the home page with the full week.
class SignedInHome {
public:
    // false, with the program's log as a warning, when the sign-in did not come to the home page.
    bool signIn();
    // A start against a new local backend from the kept state, measured once the home page shows
    // the week of its own load.
    StartOrder nextStart(bool software);

private:
    ProgramOnScreen m_run;
};
