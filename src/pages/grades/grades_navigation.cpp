/*
 * Goes back to the previous page if there is one, else opens Grades.
 */
#include "grades_navigation.h"

#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

void backOrToGrades(VTRouter *router) {
    if (!router)
        return;
    if (router->canPop())
        router->pop();
    else
        router->goNamed(u"Grades"_s);
}
