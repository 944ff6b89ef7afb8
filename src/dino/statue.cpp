/*
 * Registers the marker under its class name, with no fields.
 */
#include "dino/statue.h"

void Statue::describe(eng::ClassInfo<Statue>& c) {
  c.name("Statue");
}
