#pragma once
// The run's sides of the ball's doors to it (ball/ball_run_services.h): the run controller, and its camera,
// steering and HUD. The shell's wiring (ConnectRunSides) installs them.

class BallRunServices;
class BallRunViewServices;

// The run controller as the ball's BallRunServices.
const BallRunServices& RunSideForBall();
// The run camera, the touch input and the HUD as the ball's BallRunViewServices.
const BallRunViewServices& RunViewSideForBall();
