/*
 * Fetches the shared hook table from the application object.
 */
#include "kopplingar.h"
#include "app.h"

Kopplingar& kopplingar() { return app().del<Kopplingar>(); }
