#pragma once
// The dinosaur's three guns (MyCannon of the shown model) tilted up or down by `pitch` degrees:
// the first and third face one way (yaw 270, roll 180), the second the other (yaw 270, roll 0),
// as the gun models are built. A missing gun stops the tilt there.

namespace camera {

void tiltGuns(float pitch);

}  // namespace camera
