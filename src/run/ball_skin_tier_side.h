#pragma once
// The run's side of the tile rigs' question about the ball's skin (anim/ball_skin_tier.h).

class BallSkinTier;

// The tier the run's ball skin was built for (Low without a ball or a skin); the shell's wiring installs it.
const BallSkinTier& RunSideForBallSkin();
