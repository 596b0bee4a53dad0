#pragma once

class VTRouter;

// Back from a grades page: the page below, or the grades tab when the page was opened on its own
// (a tapped notification).
void backOrToGrades(VTRouter *router);
