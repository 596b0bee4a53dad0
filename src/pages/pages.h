#pragma once

#include "vantor/nav/page_registry.h"

// Adds the view of every page class that has one to the registry the router starts from.
void registerPages(PageRegistry &registry);
