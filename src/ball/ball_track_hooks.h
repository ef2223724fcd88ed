#pragma once
// The ball's side of what the tile rules ask of the ball's subsystem (track/course_services.h).

// Installs it; the ball's file does so as the program loads.
void InstallBallCourseServices();
