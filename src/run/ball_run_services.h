#pragma once
// The run's sides of the ball's doors to it (ball/ball_run_services.h): the run controller, and its camera,
// steering and HUD.

// Installs the run controller as the ball's BallRunServices and the run camera, the touch input and the HUD
// as its BallRunViewServices; the run calls it when it sets a run up.
void InstallBallRunServices();
