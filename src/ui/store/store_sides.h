#pragma once
// The store screens' side of the ball's role gallery (BallGallery): it forwards to the gallery screen
// built last, and answers nothing while none is built. The shell's wiring installs it.

class BallGallery;

const BallGallery& RoleGalleryForBall();
