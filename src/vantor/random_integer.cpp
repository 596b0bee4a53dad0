#include "vantor/random_integer.h"

// bounded excludes its upper limit, so 1 to 8 gives 1 through 7.
int randomInteger(QRandomGenerator &source) {
    return source.bounded(1, 8);
}
