#include "ball/ball.h"

#include "engine/render/particle_system.h"

void Ball::ShowShockWave() {
  if (ShockWave) ShockWave->Play();
}
