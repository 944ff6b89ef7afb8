/*
 * Registers the marker under its class name, with no fields.
 */
#include "dino/medical_pack.h"

void MedicalPack::describe(eng::ClassInfo<MedicalPack>& c) {
  c.name("MedicalPack");
}
